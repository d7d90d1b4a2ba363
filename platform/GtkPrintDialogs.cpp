#include "platform/GtkPrintDialogs.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/GtkDialogParent.h"
#include "platform/GtkWindowSystem.h"

namespace {

bool gUseGtk = false;
GtkPrintSettings* gSettings = nullptr;

// The standard paper of the format's size, so that printers feed their own paper for it, or a
// custom one.
GtkPaperSize* PaperSizeOf(const PageFormat& format) {
  const std::string name = StandardPaperName(format);
  if (!name.empty()) return gtk_paper_size_new(name.c_str());
  const Rect& paper = format.paper;
  return gtk_paper_size_new_custom("custom", "custom", paper.right - paper.left,
                                   paper.bottom - paper.top, GTK_UNIT_POINTS);
}

GtkPageSetup* PageSetupOf(const PageFormat& format) {
  GtkPageSetup* setup = gtk_page_setup_new();
  const Rect& paper = format.paper;
  const Rect& page = format.page;
  GtkPaperSize* size = PaperSizeOf(format);
  gtk_page_setup_set_paper_size(setup, size);
  gtk_paper_size_free(size);
  gtk_page_setup_set_top_margin(setup, -paper.top, GTK_UNIT_POINTS);
  gtk_page_setup_set_left_margin(setup, -paper.left, GTK_UNIT_POINTS);
  gtk_page_setup_set_bottom_margin(setup, paper.bottom - page.bottom, GTK_UNIT_POINTS);
  gtk_page_setup_set_right_margin(setup, paper.right - page.right, GTK_UNIT_POINTS);
  return setup;
}

// The paper runs from minus the top and left margins; the page is the printable area. Whole
// points are the nearest: A4's 841.89 points are 842.
PageFormat FormatOf(GtkPageSetup* setup) {
  auto points = [](double v) { return SInt16(std::lround(v)); };
  const SInt16 top = points(gtk_page_setup_get_top_margin(setup, GTK_UNIT_POINTS));
  const SInt16 left = points(gtk_page_setup_get_left_margin(setup, GTK_UNIT_POINTS));
  const SInt16 width = points(gtk_page_setup_get_paper_width(setup, GTK_UNIT_POINTS));
  const SInt16 height = points(gtk_page_setup_get_paper_height(setup, GTK_UNIT_POINTS));
  const SInt16 pageWidth = points(gtk_page_setup_get_page_width(setup, GTK_UNIT_POINTS));
  const SInt16 pageHeight = points(gtk_page_setup_get_page_height(setup, GTK_UNIT_POINTS));
  PageFormat format;
  format.paper = Rect{SInt16(-top), SInt16(-left), SInt16(height - top), SInt16(width - left)};
  format.page = Rect{0, 0, pageHeight, pageWidth};
  return format;
}

void Drain() {
  while (gtk_events_pending()) gtk_main_iteration();
}

void ReadPageRange(GtkPrintSettings* settings, PrintJobChoice* choice) {
  if (gtk_print_settings_get_print_pages(settings) != GTK_PRINT_PAGES_RANGES) return;
  gint count = 0;
  GtkPageRange* ranges = gtk_print_settings_get_page_ranges(settings, &count);
  if (count > 0) {
    choice->firstPage = ranges[0].start + 1;
    choice->lastPage = ranges[count - 1].end + 1;
  }
  g_free(ranges);
}

// A temporary PDF file that a GTK print job sends to the printer.
void SendToPrinter(GtkPrinter* printer, GtkPrintSettings* settings, GtkPageSetup* setup,
                   PrintJobChoice* choice) {
  char name[] = "/tmp/labels-print-XXXXXX.pdf";
  const int fd = mkstemps(name, 4);
  if (fd < 0) return;
  close(fd);
  choice->file = name;
  g_object_ref(printer);
  g_object_ref(settings);
  g_object_ref(setup);
  choice->send = [printer, settings, setup](const std::filesystem::path& file) {
    GtkPrintJob* job = gtk_print_job_new("Labels", printer, settings, setup);
    GError* error = nullptr;
    OSErr err = noErr;
    if (!gtk_print_job_set_source_file(job, file.c_str(), &error)) {
      g_clear_error(&error);
      err = ioErr;
    } else {
      gtk_print_job_send(job, nullptr, nullptr, nullptr);
      Drain();
    }
    g_object_unref(job);
    g_object_unref(printer);
    g_object_unref(settings);
    g_object_unref(setup);
    std::filesystem::remove(file);
    return err;
  };
}

}  // namespace

// Sizes are kept in whole points: a standard paper matches within a point and a half.
std::string StandardPaperName(const PageFormat& format) {
  const double width = format.paper.right - format.paper.left;
  const double height = format.paper.bottom - format.paper.top;
  std::string name;
  GList* sizes = gtk_paper_size_get_paper_sizes(FALSE);
  for (GList* at = sizes; at && name.empty(); at = at->next) {
    auto* size = static_cast<GtkPaperSize*>(at->data);
    if (std::abs(gtk_paper_size_get_width(size, GTK_UNIT_POINTS) - width) < 1.5 &&
        std::abs(gtk_paper_size_get_height(size, GTK_UNIT_POINTS) - height) < 1.5)
      name = gtk_paper_size_get_name(size);
  }
  g_list_free_full(sizes, reinterpret_cast<GDestroyNotify>(gtk_paper_size_free));
  return name;
}

PageFormat StandardPageFormat(const std::string& name) {
  GtkPaperSize* size = gtk_paper_size_new(name.c_str());
  if (!size) return PageFormat{};
  GtkPageSetup* setup = gtk_page_setup_new();
  // Setting the paper gives the page setup GTK's margins for it.
  gtk_page_setup_set_paper_size_and_default_margins(setup, size);
  const PageFormat format = FormatOf(setup);
  g_object_unref(setup);
  gtk_paper_size_free(size);
  return format;
}

PageFormat LocalePageFormat() {
  GtkPageSetup* setup = gtk_page_setup_new();
  const PageFormat format = FormatOf(setup);
  g_object_unref(setup);
  return format;
}

bool UseGtkPrintDialogs() {
  if (!InitGtk()) return false;
  gUseGtk = true;
  // A person's first sheet is the paper of their locale, as in every other GTK program.
  GetSharedPrintSpec().format = LocalePageFormat();
  return true;
}

bool GtkPrintDialogsInUse() { return gUseGtk; }

PrintJobChoice RunGtkPrintJobDialog(PrintSpec& spec) {
  GtkWidget* dialog = gtk_print_unix_dialog_new("Print", nullptr);
  PlaceOverProgramWindow(dialog);
  auto* printDialog = GTK_PRINT_UNIX_DIALOG(dialog);
  GtkPageSetup* setup = PageSetupOf(spec.format);
  // The former run's settings first: the paper proposed is the sheet's, not theirs.
  if (gSettings) gtk_print_unix_dialog_set_settings(printDialog, gSettings);
  gtk_print_unix_dialog_set_page_setup(printDialog, setup);
  gtk_print_unix_dialog_set_manual_capabilities(
      printDialog,
      GtkPrintCapabilities(GTK_PRINT_CAPABILITY_COPIES | GTK_PRINT_CAPABILITY_GENERATE_PDF |
                           GTK_PRINT_CAPABILITY_GENERATE_PS));
  PrintJobChoice choice;
  if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK) {
    GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(printDialog);
    GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(printDialog);
    choice.confirmed = printer != nullptr;
    choice.copies = gtk_print_settings_get_n_copies(settings);
    ReadPageRange(settings, &choice);
    const char* uri = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI);
    if (printer && gtk_printer_is_virtual(printer) && uri) {
      if (char* path = g_filename_from_uri(uri, nullptr, nullptr)) {
        choice.file = path;
        g_free(path);
      }
    } else if (printer) {
      SendToPrinter(printer, settings, setup, &choice);
    }
    if (gSettings) g_object_unref(gSettings);
    gSettings = settings;
  }
  g_object_unref(setup);
  gtk_widget_destroy(dialog);
  Drain();
  if (choice.file.empty()) choice.confirmed = false;
  return choice;
}

bool RunGtkPageSetupDialog(PrintSpec& spec) {
  GtkPageSetup* current = PageSetupOf(spec.format);
  if (!gSettings) gSettings = gtk_print_settings_new();
  GtkWidget* dialog = gtk_page_setup_unix_dialog_new("Page Setup", nullptr);
  PlaceOverProgramWindow(dialog);
  auto* setupDialog = GTK_PAGE_SETUP_UNIX_DIALOG(dialog);
  gtk_page_setup_unix_dialog_set_page_setup(setupDialog, current);
  gtk_page_setup_unix_dialog_set_print_settings(setupDialog, gSettings);
  const bool changed = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK;
  if (changed) spec.format = FormatOf(gtk_page_setup_unix_dialog_get_page_setup(setupDialog));
  gtk_widget_destroy(dialog);
  Drain();
  g_object_unref(current);
  return changed;
}
