# The print-view pane alone, hidden as the label document makes it; the test puts a fake
# preview in it as pane 2. For tests/app/print_view_pane_test.cpp.

resource 'Layo' 901 "Print view pane" {
  Window {
    title "Print view"  frame 100 100 400 300
    CPPView { id 'PPVw'  frame 0 0 400 300  hidden }
  }
}
