# The grouping button alone, for tests/app/std_menu_button_test.cpp.

resource 'MENU' 2302 "Grouping" {
  title "Grouping"
  item "Formats by Category"
  item "Formats by Type"
  item "My Labels"
}

resource 'Layo' 900 "Grouping button" {
  Window {
    title "Grouping"  frame 100 100 240 60
    CStdMenuButton { id 1  frame 10 10 204 24  message 'ppm1'  value 2  menu 2302  maximum 3  title "" }
  }
}
