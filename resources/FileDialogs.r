# The extra areas under the file dialogs (foundation/FileDialogs.h): the export dialog's format
# radios, and the save-as dialog's kind radios and preview check box, in item order.
resource 'STR#' 12011 "Export formats" {
  "Text"                            # 1 text (.exp)
  "vCard"                           # 2 vCard (.vcf)
  "LDIF"                            # 3 LDIF (.ldif)
}

resource 'STR#' 12000 "Save as" {
  "Label Document"                  # 1 the label document
  "PostScript File"                 # 2 PostScript (.ps)
  "Save Preview"                    # 3 save its preview picture
}
