# The five alerts through which the program reports to the user. ^0 to ^3 are replaced by
# the parameter texts; item 1 is the first button.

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
