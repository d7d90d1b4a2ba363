# The "Other..." value dialog and the alerts that parts of the program show by number.

resource 'Layo' 2015 "Other value" {
  object 'CDOV' {
    window { title "Other" frame 362 220 300 128 layer modal }
    dialog { default 1 cancel 2 }
    object '3Dca' {
      pane { id 3 frame 20 18 260 18 }
      traits { font 0 size 12 }
      data { text "Value:" }
    }
    object 'CEDI' {
      pane { id 4 frame 20 42 110 28 }
      traits { font 0 size 12 }
      data { text "" s16 10 }
    }
    object 'vctl' {
      pane { id 5 frame 136 41 18 30 }
      control { message 'BtCn' }
    }
    object '3Dpb' {
      pane { id 2 frame 104 84 84 28 }
      control { message 901 title "Cancel" }
    }
    object '3Dpb' {
      pane { id 1 frame 196 84 84 28 }
      control { message 900 title "OK" }
    }
  }
}

resource 'ALRT' 204 "Memory low" {
  kind caution
  message "Memory is running low. Save your work, close some windows, then go on."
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
