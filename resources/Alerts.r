# The alerts. ^0 to ^3 are replaced by the parameter texts; item 1 is the first button.

# The five alerts through which the program reports to the user.

resource 'ALRT' 2060 "Note" {
  kind note
  message "^0"
  button "OK"
}

resource 'ALRT' 2061 "Warning" {
  kind caution
  message "^0"
  button "OK"
  button "Cancel"
}

resource 'ALRT' 2062 "Error" {
  kind stop
  message "^0 ^1"
  button "OK"
}

resource 'ALRT' 2065 "Disk full" {
  kind stop
  message "The disk is full. Make room on the disk, then try again."
  button "OK"
}

resource 'ALRT' 2066 "Low memory" {
  kind caution
  message "There is not enough memory: ^0 bytes are needed and ^1 bytes are free. Close some windows, then try again."
  button "OK"
}

# Alerts that parts of the program show by number.

resource 'ALRT' 204 "Memory low" {
  kind caution
  message "Memory is running low. Save your work, close some windows, then go on."
  button "OK"
}

# A changed label document about to close (CTesseApp::CloseLabelDocument): save it, keep it
# open, or close it without saving. Cancel is item 2, the one Escape and the close box choose.
resource 'ALRT' 207 "Save changes" {
  kind caution
  message "Save the changes to the label document “^0” before closing it?"
  button "Save"
  button "Cancel"
  button "Don't Save"
}

# A label document the program saved aside when it was ended without a way to ask
# (CTesseApp::OfferAutosaved): open it with those changes, keep it for the next start, or
# throw it away. Keep is item 2, the one Escape chooses.
resource 'ALRT' 208 "Autosaved document" {
  kind caution
  message "The label document “^0” had changes that were not saved when the program ended. They were kept aside. Open the document with those changes?"
  button "Open"
  button "Not Now"
  button "Discard"
}

# The label document's autosave (document/CAutoSave.h): save, skip this time, save from now on
# without asking.
resource 'ALRT' 206 "Autosave" {
  kind caution
  message "The label document has not been saved for ^0 minutes. Save it now?"
  button "Save"
  button "Not Now"
  button "Always Save"
}

# Help > Moravella Labels Help when the help cannot be shown (CTesseApp::OpenHelp); ^0 is the
# help pages' index file.
resource 'ALRT' 211 "Help missing" {
  kind stop
  message "The help pages are missing: “^0” was not found. Install the program again to restore them."
  button "OK"
}
resource 'ALRT' 212 "No browser" {
  kind stop
  message "The help could not be shown: no web browser could be started. The help pages are in “^0”; open that file in a browser."
  button "OK"
}

resource 'ALRT' 210 "Delete format" {
  kind caution
  message "Delete the selected label format? This cannot be undone."
  button "Delete"
  button "Cancel"
}

resource 'ALRT' 246 "Fast entry order" {
  kind caution
  message "Fast entry works best with the last name first. Move Last Name to the front of the fill order?"
  button "Move"
  button "Keep"
}

resource 'ALRT' 247 "Delete frames" {
  kind caution
  message "^0"
  button "Delete"
  button "Cancel"
}

resource 'ALRT' 1032 "Delete record" {
  kind caution
  message "Delete the current record? This cannot be undone."
  button "Delete"
  button "Cancel"
}

# What an import could not read: ^0 the file's name, ^1 the entries left out, ^2 the records
# imported.
resource 'ALRT' 1033 "Import not readable" {
  kind stop
  message "“^0” is not a vCard, LDIF or delimited text file that can be imported. Nothing was imported."
  button "OK"
}
resource 'ALRT' 1034 "Import entries left out" {
  kind caution
  message "^1 entries of “^0” could not be read and were left out; ^2 records were imported."
  button "OK"
}

# The address database engine's question and message; 128 also reports a failed PostScript
# file in four texts.

resource 'ALRT' 128 "Database question" {
  kind caution
  message "^0^1^2^3"
  button "OK"
  button "Cancel"
}

resource 'ALRT' 900 "Database message" {
  kind note
  message "^0"
  button "OK"
}

# Explains the pre-print dialog (layout 7005).
resource 'ALRT' 2016 "Start label" {
  kind note
  message "Click the label on the sheet where printing is to start: the labels before it are shown grey, as already used. To print only some of the labels, choose Labels and type the first and the last."
  button "OK"
}
