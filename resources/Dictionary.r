# Messages of the user dictionary, shown through the error alert with a number after them.

resource 'STR#' 4035 "Dictionary" {
  "A page of the dictionary is damaged: the words from the damage on are left out. Page"
}
