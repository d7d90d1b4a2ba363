# The extra areas under the file dialogs (foundation/FileDialogs.h): the export dialog's format
# radios, and the save-as dialog's kind radios and preview check box, in item order.
resource 'STR#' 12011 "Export formats" {
  "Text"                            # 1 text (.exp)
  "vCard"                           # 2 vCard (.vcf)
  "LDIF"                            # 3 LDIF (.ldif)
}

resource 'STR#' 12000 "Save as" {
  # "_" marks the letter Alt chooses an item with.
  "_Label Document"                 # 1 the label document (Alt+L)
  "_PostScript File"                # 2 PostScript (.ps) (Alt+P)
  "Save Pre_view"                   # 3 save its preview picture (Alt+V)
}
