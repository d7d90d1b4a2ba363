# The names of new label documents (CTesseDoc::NameNewDoc): the first, then the second followed
# by a counter while a document of that name exists.
resource 'STR#' 300 "Untitled labels" {
  "Untitled"
  "Untitled "
}
