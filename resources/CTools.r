# The palette controls the documents and tools enable and disable together, read by
# CTools::EnableDIsable (tools/CTools.h): records of palette id and control pane id.
# 129: the database bar's fields (off in label view, on with the database);
# 130: the text format bar's text controls (on in label view, off with the database);
# 131: the selection's text controls; its last four are the alignment buttons, its last the
#      justify button (the arrow tool's modes 2 and 3);
# 132: the leading, tracking and step-leading controls (the text tool);
# 133: the font and size pop-ups.

resource 'SHOW' 129 { 1 2  1 3  1 5  1 6  1 14  1 15  1 25  1 26 }
resource 'SHOW' 130 { 2 1  2 3  2 5  2 6  2 7  2 8  2 9  2 10  2 11  2 32 }
resource 'SHOW' 131 { 2 1  2 3  2 5  2 6  2 7  2 32  2 8  2 9  2 10  2 11 }
resource 'SHOW' 132 { 2 12  2 13  2 14  2 33  2 34  2 35  2 36 }
resource 'SHOW' 133 { 2 2  2 4 }
