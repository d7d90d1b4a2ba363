# The built-in label-format catalogue, read by name by the catalogue (app/LabelCatalogue.h):
# one row a line, tab-separated, in the text files beside this source.
resource 'TEXT' 128 "AveryA4.txt" { file "AveryA4.txt" }
resource 'TEXT' 129 "AveryUS.txt" { file "AveryUS.txt" }
