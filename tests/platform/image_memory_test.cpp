#include "platform/ImageMemory.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

constexpr uintptr_t kHugePage = uintptr_t(2) << 20;

// The lines /proc/self/smaps gives the mapping that starts at `start`; empty when none does.
std::string MappingAt(const void* start) {
  std::ifstream smaps("/proc/self/smaps");
  std::ostringstream wanted;
  wanted << std::hex << reinterpret_cast<uintptr_t>(start) << '-';
  std::string line, found;
  bool inside = false;
  while (std::getline(smaps, line)) {
    const bool header = line.find('-') < line.find(' ') && line.find(':') > line.find(' ');
    if (header) inside = line.rfind(wanted.str(), 0) == 0;
    if (inside) found += line + "\n";
  }
  return found;
}

// The value of a field of a mapping's lines, its padding taken off.
std::string Field(const std::string& mapping, const std::string& name) {
  const size_t at = mapping.find("\n" + name + ":");
  if (at == std::string::npos) return "";
  const size_t from = mapping.find_first_not_of(' ', at + name.size() + 2);
  return mapping.substr(from, mapping.find('\n', from) - from);
}

uint32_t Pixel(cairo_surface_t* image, int x, int y) {
  const unsigned char* data = cairo_image_surface_get_data(image);
  return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(image) +
                                            x * 4);
}

}  // namespace

// A window-sized image lies in a mapping of its own, on a huge-page boundary, whole huge pages
// long and advised for them; it starts cleared, takes drawing like any image, and its mapping
// goes when the image does.
TEST(ImageMemory, AWindowSizedImageHasAnAlignedMappingOfItsOwnGivenBackWithIt) {
  cairo_surface_t* image = NewImageSurface(1024, 703);
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_format(image), CAIRO_FORMAT_ARGB32);
  EXPECT_EQ(cairo_image_surface_get_width(image), 1024);
  EXPECT_EQ(cairo_image_surface_get_height(image), 703);
  EXPECT_EQ(cairo_image_surface_get_stride(image), 4096);
  unsigned char* data = cairo_image_surface_get_data(image);
  ASSERT_EQ(reinterpret_cast<uintptr_t>(data) % kHugePage, 0u);
  const std::string mapping = MappingAt(data);
  ASSERT_FALSE(mapping.empty());
  EXPECT_EQ(Field(mapping, "Size"), "4096 kB") << mapping;
  // "hg": advised for huge pages, where the kernel has them at all.
  if (std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) {
    EXPECT_NE((Field(mapping, "VmFlags") + " ").find(" hg "), std::string::npos) << mapping;
  }

  EXPECT_EQ(Pixel(image, 0, 0), 0u);
  EXPECT_EQ(Pixel(image, 1023, 702), 0u);
  cairo_t* cr = cairo_create(image);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_rectangle(cr, 1000, 700, 24, 3);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(image);
  EXPECT_EQ(Pixel(image, 1023, 702), 0xFFFF0000u);
  EXPECT_EQ(Pixel(image, 999, 702), 0u);

  cairo_surface_destroy(image);
  EXPECT_EQ(MappingAt(data), "");
}

// Smaller images, and sizes cairo refuses, are cairo's own.
TEST(ImageMemory, SmallerImagesAndRefusedSizesAreCairosOwn) {
  cairo_surface_t* small = NewImageSurface(300, 200);
  ASSERT_EQ(cairo_surface_status(small), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(Pixel(small, 299, 199), 0u);
  cairo_surface_destroy(small);
  for (auto [width, height] : {std::pair{-1, 10}, std::pair{10, -1}, std::pair{40000, 10}}) {
    cairo_surface_t* refused = NewImageSurface(width, height);
    EXPECT_EQ(cairo_surface_status(refused), CAIRO_STATUS_INVALID_SIZE) << width << " x " << height;
    cairo_surface_destroy(refused);
  }
}
