# The titles and messages of the address database engine's progress and busy windows.

resource 'STR#' 950 "Database progress" {
  "" ""                                                                  #  1, 2
  "Building the record list"                                             #  3
  "Copying the database"                                                 #  4
  "Closing the database"                                                 #  5
  "Merging records..."                                                   #  6
  "Splitting records..."                                                 #  7
  "Finding records..."                                                   #  8
  "" ""                                                                  #  9, 10
  "Setting categories..."                                                # 11
  "Clearing categories..."                                               # 12
  "Inverting categories..."                                              # 13
  "Exporting records..."                                                 # 14
  "Importing records..."                                                 # 15
  "Writing the report..."                                                # 16
  "Measuring the fields..."                                              # 17
  "Presorting for bulk mail"                                             # 18
  "Marking presort groups"                                               # 19
}
