# String list 200: the prompts of the label's file dialogs and the names of the program's own
# files. Item 4 names the custom label-formats file in the application's folder
# (foundation/CDBLabel.h).
resource 'STR#' 200 "File names" {
  ""                                # 1 (not used)
  "Save the label as:"              # 2 save dialog prompt
  "Export the text as:"             # 3 text export prompt
  "Custom Label Formats.lbf"        # 4 custom label formats file
}

# String list 953: what the database's report adds to the database's name for the file it
# proposes, by layout (columns, lines, spaced lines), then the same after a bulk-mail presort.
resource 'STR#' 953 "Report names" {
  " Columns.txt"                    # 1
  " Report.txt"                     # 2
  " Spaced Report.txt"              # 3
  " Presort Columns.txt"            # 4
  " Presort Report.txt"             # 5
  " Presort Spaced Report.txt"      # 6
}
