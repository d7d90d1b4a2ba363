#include "platform/ImageMemory.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

struct Mapping {
  void* start;
  size_t length;
};

const cairo_user_data_key_t kMappingKey{};

void Unmap(void* data) {
  auto* mapping = static_cast<Mapping*>(data);
  munmap(mapping->start, mapping->length);
  delete mapping;
}

// `length` bytes of zeroed memory starting on a huge-page boundary; null when none.
void* MapAligned(size_t length) {
  // One huge page more than asked, so that an aligned start lies inside; the rest goes back.
  const size_t mapped = length + kHugePage;
  void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  auto* base = static_cast<uint8_t*>(raw);
  const size_t lead = (kHugePage - reinterpret_cast<uintptr_t>(base) % kHugePage) % kHugePage;
  if (lead) munmap(base, lead);
  if (mapped - lead > length) munmap(base + lead + length, mapped - lead - length);
  // A hint: where the kernel gives no huge pages the memory is plain.
  madvise(base + lead, length, MADV_HUGEPAGE);
  return base + lead;
}

}  // namespace

cairo_surface_t* NewImageSurface(int width, int height) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  const size_t bytes = stride > 0 && height > 0 ? size_t(stride) * size_t(height) : 0;
  if (bytes < kHugePage) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  const size_t length = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* memory = MapAligned(length);
  if (!memory) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(memory), CAIRO_FORMAT_ARGB32, width, height, stride);
  auto* mapping = new Mapping{memory, length};
  if (cairo_surface_set_user_data(surface, &kMappingKey, mapping, Unmap) != CAIRO_STATUS_SUCCESS) {
    // An error surface holds no data: the memory is given back here.
    Unmap(mapping);
  }
  return surface;
}
