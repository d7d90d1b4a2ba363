// What the application installs at start-up: the database chooser lists database files by
// their configuration block, whatever their name; picture frames import through the shell's
// picture import, which takes EPS previews from the label model.
#include <gtest/gtest.h>

#include <cstring>

#include "addressbook/QWBaseDocStarter.h"
#include "app/AppRegistration.h"
#include "database/BaseTestSupport.h"
#include "database/PreferenceResources.h"
#include "document/CTesseDoc.h"
#include "foundation/FileDialogs.h"
#include "foundation/PictureImport.h"
#include "frames/CFPict.h"
#include "frames/EPSPostScript.h"
#include "frames/EPSPreview.h"
#include "frames/PictureImport.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"

namespace {

TEST(AppRegistration, DatabaseChooserKnowsDatabasesByTheirBlock) {
  InstallDatabaseStarter();
  basetest::TestBase base("Renamed.bin");
  base.Create();
  base.Close();
  testsupport::WriteFileBytes(base.dir / "Other.dbl", std::vector<uint8_t>(8000, 0));
  EXPECT_TRUE(myDbFilterProc(base.dir / "Renamed.bin"));
  EXPECT_FALSE(myDbFilterProc(base.dir / "Other.dbl"));
  SetDatabaseFileTest(nullptr);
}

bool SamePicture(PicHandle a, PicHandle b) {
  const Handle ha = reinterpret_cast<Handle>(a), hb = reinterpret_cast<Handle>(b);
  return a && b && GetHandleSize(ha) == GetHandleSize(hb) &&
         std::memcmp(*ha, *hb, size_t(GetHandleSize(ha))) == 0;
}

// An EPS file without a resource fork previews as its name framed in its box: the label model's
// EPS import makes it once installed, also when no port is current.
TEST(AppRegistration, PictureImportTakesEPSPreviewsFromTheLabelModel) {
  testsupport::TempDir dir;
  const std::filesystem::path eps = dir / "Logo.eps";
  const std::string text = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 120 60\nshowpage\n";
  testsupport::WriteFileBytes(eps, std::vector<uint8_t>(text.begin(), text.end()));
  FSSpec spec;
  ASSERT_EQ(FSMakeFSSpecFromPath(eps, &spec), noErr);

  SetEPSPreviewMaker(nullptr);
  std::string message;
  EXPECT_EQ(PicImport(&spec, &message), nullptr);
  EXPECT_EQ(message, "the EPS file has no preview");

  InstallEPSPreview();
  CTesseDoc doc(nullptr);
  ASSERT_TRUE(doc.NameNewDoc());
  GrafPtr saved;
  GetPort(&saved);
  SetPort(nullptr);
  PicHandle imported = PicImport(&spec);
  SetPort(saved);
  ASSERT_TRUE(imported) << "no preview without a current port";
  GrafPtr port = NewImagePort(1, 1);
  SetPort(port);
  PicHandle expected = EPSImport(spec);
  EXPECT_TRUE(SamePicture(imported, expected));
  Rect frame;
  QDGetPictureBounds(imported, &frame);
  EXPECT_EQ(frame, (Rect{0, 0, 60, 120}));  // the box, top-down

  // A picture frame of the document loads the same preview through the shell's import.
  InstallPictureImport();
  CFPict picture;
  picture.SetDocument(&doc);
  ASSERT_EQ(picture.SetFSSpec(spec, 1), 0);
  ASSERT_EQ(picture.Load(1), 0);
  EXPECT_TRUE(SamePicture(picture.GetUnrotatedPicture(), expected));
  SetPicImport(nullptr);
  SetPort(saved);
  DisposePort(port);
  KillPicture(imported);
  KillPicture(expected);
}

// The merge values' sample record and the return address are kept in the preferences file.
TEST(AppRegistration, TheSampleRecordIsKeptInThePreferencesFile) {
  testsupport::TempDir dir;
  testsupport::ScopedEnvFolder config("XDG_CONFIG_HOME", dir / "config");
  InstallPreferenceResources();
  PreferenceResources* store = GetPreferenceResources();
  ASSERT_NE(store, nullptr);
  Handle sample = NewHandle(5);
  std::memcpy(*sample, "Smith", 5);
  const unsigned char name[] = "\x06Sample";
  EXPECT_EQ(store->SetResourceToPref(sample, FourCC("TEXT"), 128, name), noErr);
  DisposeHandle(sample);
  EXPECT_TRUE(std::filesystem::exists(dir / "config" / "moravella-labels" /
                                      "MoravellaLabels.Prefs"));
  Handle back = store->GetResourceFromPref(FourCC("TEXT"), 128);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(GetHandleSize(back), 5);
  EXPECT_EQ(std::memcmp(*back, "Smith", 5), 0);
  DisposeHandle(back);
  SetPreferenceResources(nullptr);
}

}  // namespace
