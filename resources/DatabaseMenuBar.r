# The Records menu, in the menu bar while the database window is shown in source view
# (app/DatabaseMenu.h puts it before the Window menu and takes it out again). Its items send
# the database document's commands (addressbook/CQWBaseDocCommands.cpp), which enables, marks
# and names them.

resource 'MENU' 1380 "Records" {
  title "Records"
  item "New Record" { command 13816 }
  item "Add Record" { command 13801 }
  item "Store Record" { command 13802 }
  item "Duplicate Record" { command 13804 }
  item "Clear Record" { command 13805 }
  item "Delete Record…" { command 13803 }
  separator
  item "Undo" { command 11 }
  separator
  item "First Record" { command 30016 }
  item "Previous Record" { command 30015 }
  item "Next Record" { command 30014 }
  item "Last Record" { command 30017 }
  separator
  item "Find…" { command 13809 }
  item "Find All Matching" { command 13810 }
  item "Search…" { command 13811 }
  item "Query…" { command 13812 }
  item "Fast Find" { command 13815 }
  item "Show All Records" { command 13813 }
  separator
  item "Sort…" { command 13814 }
  item "Bulk Mail Presort…" { command 23803 }
  separator
  item "View Categories…" { command 13806 }
  item "Set Categories…" { command 23501 }
  item "Clear Categories…" { command 23502 }
  item "Invert Categories…" { command 23503 }
  item "Category Names…" { command 13014 }
  item "User Fields…" { command 13015 }
  item "Data-Entry Options…" { command 27 }
  separator
  item "Delete Duplicate Records" { command 13817 }
  item "Delete All Records…" { command 13830 }
  separator
  item "Merge Database…" { command 12911 }
  item "Split Database…" { command 12912 }
  separator
  item "Import…" { command 12910 }
  item "Import Address Book" { command 12917 }
  item "Export…" { command 23801 }
  item "Report…" { command 23802 }
}
