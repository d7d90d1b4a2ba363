# Message texts shown through the note, warning and error alerts, by list and index.
# Items no operation shows are left empty.

resource 'STR#' 900 "Database" {
  ""                                                                     #  1
  "This database file is damaged and cannot be opened."                  #  2
  "This database was made by a newer version of the program and cannot be opened."  #  3
  "The date is not valid."                                               #  4
  "The ZIP code is not valid."                                           #  5
  "The state is not valid."                                              #  6
  "The database could not be saved."                                     #  7
  "The database is damaged. Close it and open it again to repair it."   #  8
  "A record is missing from the sort index. The index will be rebuilt."  #  9
  "The database is full: it cannot hold more than 32,000 records."      # 10
  "" "" "" ""                                                            # 11 to 14
  "Choose a database to merge into this one:"                            # 15
  "The databases could not be merged."                                   # 16
  "The database could not be split."                                     # 17
  "No records were found to split off."                                  # 18
  "Save the listed records as a new database:"                           # 19
  "The records could not be exported."                                   # 20
  ""                                                                     # 21
  "Export the listed records as:"                                        # 22
  "The report could not be made."                                        # 23
  "" ""                                                                  # 24, 25
  "This database is damaged. Repair it now? Every record that can be read is kept."  # 26
  "This presort needs at least 500 records."                             # 27
  "This presort needs at least 200 records."                             # 28
  "Choose a file to import:"                                             # 29
  "The database's settings are not valid."                               # 30
  "Records cannot be changed while the bulk-mail presort is in force. Show all records first."  # 31
  "Save the column report as:"                                           # 32
  "Save the report as:"                                                  # 33
  "Save the spaced report as:"                                           # 34
  "Save the presorted column report as:"                                 # 35
  "Save the presorted report as:"                                        # 36
  "Save the presorted spaced report as:"                                 # 37
  "The address book is not available."                                   # 38
}

resource 'STR#' 960 "Import problems" {
  "a quote opens a value and is never closed"                          #  1
  "the row has more fields than the first row"                         #  2
  "the bytes are not text"                                             #  3
  "the entry is too big to store"                                      #  4
  "the entry is cut short or cannot be read"                           #  5
}

resource 'STR#' 2060 "File notes" {
  ""                                                                     #  1
  "The file is already open."                                            #  2
  "The file is locked."                                                  #  3
  "The disk is locked."                                                  #  4
}

resource 'STR#' 4000 "Frames" {
  "The page cannot hold any more frames."                                #  1
  "The group cannot hold any more frames."                               #  2
  "The frame could not be created."                                      #  3
  "The frame could not be deleted."                                      #  4
  "" "" "" ""                                                            #  5 to 8
  "The list of frames could not be written."                             #  9
  ""                                                                     # 10
  "Delete the selected frames?"                                          # 11
}

resource 'STR#' 4010 "Printing" {
  "" "" ""                                                               #  1 to 3
  "The EPS picture could not be printed."                                #  4
  " was found neither beside the label, nor in its old folder, nor in My Labels."  #  5
  "No picture file"                                                      #  6
  "Nothing was printed: every label position of the sheet is marked not to print."  #  7
  "Nothing was printed: the paper size is not known."                    #  8
  "Printing label"                                                       #  9
  "of"                                                                   # 10
  "Printing was cancelled. Nothing of this run was printed and no file was written."  # 11
  "Nothing was printed: the sheet does not fit on the paper. Choose the paper it is made for in Page Setup."  # 12
}

resource 'STR#' 4011 "Pages" {
  "The current page could not be stored."                                #  1
  ""                                                                     #  2
  "The frames on the page could not be divided."                         #  3
}

resource 'STR#' 4020 "Documents" {
  "" ""                                                                  #  1, 2
  "The label document could not be opened:"                              #  3
  "The label document could not be saved as"                             #  4
  "There is not enough room on the disk to open the label document"      #  5
  "The swap file has no free room left."                                 #  6
  "The swap file could not be created."                                  #  7
  "The text could not be exported to"                                    #  8
}

# Shown with the file's name after the text.
resource 'STR#' 4021 "Document file" {
  "This label document was made by another version of the program and cannot be opened:"  #  1
  "This file is not a label document:"                                   #  2
  "There is not enough memory to open the label document"                #  3
  "This label document file is damaged and cannot be opened:"            #  4
}

resource 'STR#' 4023 "Start-up" {
  ""                                                                     #  1
  "Pictures and movies are not available. The program starts without them."  #  2
  "The last action could not be completed."                              #  3
}

resource 'STR#' 4030 "Texts" {
  ""                                                                     #  1
  "The text change cannot be undone."                                    #  2
  "The spelling check found no unknown word."                            #  3
  "The text is full. No more characters can be typed."                   #  4
  "The text could not be pasted."                                        #  5
}
