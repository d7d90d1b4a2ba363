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

# What an import did and could not do: ^0 is the file's name in each. The problems (^2) are
# items of STR# 960.
resource 'ALRT' 1033 "Import not readable" {
  kind stop
  message "“^0” is not a vCard, LDIF or delimited text file that can be imported. Nothing was imported."
  button "OK"
}
resource 'ALRT' 1034 "Import rows skipped" {
  kind note
  message "From “^0”: ^2 imported; ^1 that could not be read skipped."
  button "OK"
}
resource 'ALRT' 1035 "Import bad rows" {
  kind caution
  message "Line ^1 of “^0”: ^2. ^3 of the file cannot be imported. Skip them and import the others, or stop without importing anything?"
  button "Skip Bad Records"
  button "Stop"
}
resource 'ALRT' 1036 "Import nothing readable" {
  kind stop
  message "“^0” cannot be imported. Line ^1: ^2. Nothing was imported."
  button "OK"
}
resource 'ALRT' 1037 "Import no records" {
  kind stop
  message "“^0” is empty or holds no records. Nothing was imported."
  button "OK"
}
resource 'ALRT' 1038 "Import database full" {
  kind caution
  message "The database is full: it holds at most 32,000 records. From “^0”: ^1 imported; the rest of the file was left out."
  button "OK"
}
resource 'ALRT' 1039 "Import cancelled" {
  kind caution
  message "The import of “^0” was stopped. What is already in the database from it: ^1."
  button "Keep Them"
  button "Take Them Out"
}

# A database whose files do not match the counts of its header, found at opening before
# anything is written: ^0 the file's name, ^1 what does not match. Repair runs the salvage;
# Cancel leaves the files as they are.
resource 'ALRT' 1040 "Database does not match its header" {
  kind caution
  message "The database “^0” is damaged: ^1 Repair it now? Every record that can be read is kept. Cancel leaves its files as they are."
  button "Repair"
  button "Cancel"
}

# A database that cannot be opened for want of room for its sort index: ^0 the file's name,
# ^1 the room it needs.
resource 'ALRT' 1041 "No room to open a database" {
  kind stop
  message "The database “^0” cannot be opened: its sort index needs ^1 on the disk, which is full. Make room on the disk, then open it again. Its files are unchanged."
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
