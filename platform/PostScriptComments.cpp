// PostScript comments on a PostScript page. Text between the begin (190) and end (191)
// comments is embedded unchanged as an EPS over the page, after a prologue that gives it the
// port's coordinates (one unit a point, y down from the page's top-left). Text outside such a
// block is the small vocabulary placed around drawn pictures (gsave, grestore, newpath, moveto,
// lineto, closepath, clip, translate, rotate, scale), applied to the port's drawing; a path
// may span several comments and anything else is dropped.
#include <cairo-ps.h>
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/PortImpl.h"

// Turns the PostScript text of picture comments into either an embedded EPS or a clip list and
// matrix for the port's context. ObeyPostScriptComment routes text by whether a block is open:
// block text piles up until EmbedEPS paints it, and other text goes through ObeyText, which cuts
// it into words for Obey. Obey changes only the state kept here; ObeyText then calls
// ApplyPortClip, and ApplyPostScriptState replays the clips and matrix onto a context. The state
// lives between comments, so words, operands and paths may span them.
struct PostScriptState {
  using Path = std::vector<std::vector<std::pair<double, double>>>;  // subpaths, device points
  struct Graphics {
    cairo_matrix_t matrix;  // device from PostScript user coordinates
    // Intersected in order when applied; an empty path among them shuts out all drawing.
    std::vector<Path> clips;
    bool transformed = false;
  };

  bool inBlock = false;
  std::string block;
  std::string pending;  // text not yet ended by white space
  std::vector<double> operands;
  Path path;
  Graphics graphics;
  std::vector<Graphics> saved;
  PostScriptState() { cairo_matrix_init_identity(&graphics.matrix); }
};

namespace {

// Each saved state copies the whole clip list, so the depth is bounded.
constexpr size_t kMaxSavedStates = 64;
constexpr size_t kMaxPending = 1 << 16;

// Takes the last n operands in the order written: with 5 10 20 waiting, a moveto gets 10 and 20,
// and 5 stays. With too few, it drops them all, so leftovers can't reach a later operator.
bool TakeOperands(PostScriptState& s, size_t n, double* out) {
  if (s.operands.size() < n) {
    s.operands.clear();
    return false;
  }
  for (size_t i = 0; i < n; ++i) out[i] = s.operands[s.operands.size() - n + i];
  s.operands.resize(s.operands.size() - n);
  return true;
}

void AddPoint(PostScriptState& s, bool move) {
  double xy[2];
  if (!TakeOperands(s, 2, xy)) return;
  // Points are transformed as they arrive, so a later transform doesn't move them. After "100 50
  // translate 2 2 scale", the point 10 10 is stored as (120, 70).
  cairo_matrix_transform_point(&s.graphics.matrix, &xy[0], &xy[1]);
  if (move || s.path.empty()) s.path.emplace_back();
  s.path.back().emplace_back(xy[0], xy[1]);
}

// One word; true when it changed the clip or the transform.
bool Obey(PostScriptState& s, const std::string& word) {
  char* end = nullptr;
  const double number = std::strtod(word.c_str(), &end);
  // The whole word must parse, and infinities and NaN are refused, so they never enter the matrix
  // or a path.
  if (end && *end == '\0' && std::isfinite(number)) {
    s.operands.push_back(number);
    return false;
  }
  double v[2];
  PostScriptState::Graphics& g = s.graphics;
  if (word == "gsave") {
    if (s.saved.size() < kMaxSavedStates) s.saved.push_back(g);
  } else if (word == "grestore") {
    if (s.saved.empty()) return false;
    g = std::move(s.saved.back());
    s.saved.pop_back();
    return true;
  } else if (word == "newpath") {
    s.path.clear();
  } else if (word == "moveto" || word == "lineto") {
    AddPoint(s, word == "moveto");
  } else if (word == "clip") {
    g.clips.push_back(std::move(s.path));
    // A moved-from vector has no promised contents; clearing it makes the next path start empty.
    s.path.clear();
    return true;
  } else if (word == "translate" && TakeOperands(s, 2, v)) {
    cairo_matrix_translate(&g.matrix, v[0], v[1]);
    g.transformed = true;
    return true;
  } else if (word == "rotate" && TakeOperands(s, 1, v)) {
    cairo_matrix_rotate(&g.matrix, v[0] * M_PI / 180.0);
    g.transformed = true;
    return true;
  } else if (word == "scale" && TakeOperands(s, 2, v)) {
    cairo_matrix_scale(&g.matrix, v[0], v[1]);
    g.transformed = true;
    return true;
  } else if (word != "closepath") {
    // An unknown word discards its operands too. closepath needs no action, since each subpath is
    // closed when the clip is applied.
    s.operands.clear();
  }
  return false;
}

bool IsSpace(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

void ObeyText(GrafPtr port, PostScriptState& s, const char* text, size_t size) {
  s.pending.append(text, size);
  // Only words followed by white space are obeyed; the tail waits for more text, so "gsa" and then
  // "ve " make one gsave.
  size_t end = s.pending.size();
  while (end > 0 && !IsSpace(s.pending[end - 1])) --end;
  bool changed = false;
  std::string word;
  for (size_t i = 0; i < end; ++i) {
    if (!IsSpace(s.pending[i])) {
      word += s.pending[i];
      continue;
    }
    if (!word.empty()) changed |= Obey(s, word);
    word.clear();
  }
  s.pending.erase(0, end);
  if (s.pending.size() > kMaxPending) s.pending.clear();
  // Once for the whole text, however many words changed the state.
  if (changed) ApplyPortClip(port);
}

void FreeText(void* text) { delete static_cast<std::string*>(text); }

// The block as an EPS over the whole page; cairo embeds it as it stands.
void EmbedEPS(GrafPtr port, const std::string& block) {
  const int width = port->pageSize.h, height = port->pageSize.v;
  if (width <= 0 || height <= 0) return;
  const std::string size = std::to_string(width) + " " + std::to_string(height);
  // The prologue flips the y axis: on a page 792 high, the port's y of 10 becomes 782 from the
  // bottom. The surface owns both strings once they are attached, and FreeText deletes them.
  auto* eps = new std::string("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 " + size +
                              "\n%%EndComments\n0 " + std::to_string(height) +
                              " translate 1 -1 scale\n" + block + "\n%%EOF\n");
  auto* params = new std::string("bbox=[0 0 " + size + "]");
  cairo_surface_t* carrier = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_surface_set_mime_data(carrier, CAIRO_MIME_TYPE_EPS,
                              reinterpret_cast<const unsigned char*>(eps->data()), eps->size(),
                              FreeText, eps);
  cairo_surface_set_mime_data(carrier, CAIRO_MIME_TYPE_EPS_PARAMS,
                              reinterpret_cast<const unsigned char*>(params->data()),
                              params->size(), FreeText, params);
  cairo_t* cr = PortCairo(port);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  // The carrier is one pixel, so this scale stretches it, and with it the EPS box, over the whole
  // page.
  cairo_scale(cr, width, height);
  cairo_set_source_surface(cr, carrier, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(carrier);
}

}  // namespace

void ObeyPostScriptComment(GrafPtr port, short kind, const uint8_t* data, size_t size) {
  if (!IsPostScriptPort(port)) return;
  if (!port->postScript) port->postScript = new PostScriptState;
  PostScriptState& s = *port->postScript;
  switch (kind) {
    case 190:
      // A second begin discards the text gathered so far.
      s.inBlock = true;
      s.block.clear();
      break;
    case 191:
      if (s.inBlock && !s.block.empty()) EmbedEPS(port, s.block);
      s.inBlock = false;
      s.block.clear();
      break;
    case 192:
      if (!data) break;
      if (s.inBlock) {
        s.block.append(reinterpret_cast<const char*>(data), size);
      } else {
        ObeyText(port, s, reinterpret_cast<const char*>(data), size);
      }
      break;
    default: break;
  }
}

// Needs port->postScript to be set. With no clip and no transform, the context keeps its matrix.
void ApplyPostScriptState(GrafPtr port, cairo_t* cr) {
  const PostScriptState::Graphics& g = port->postScript->graphics;
  if (g.clips.empty() && !g.transformed) return;
  // The clip points are already in device points, so they must not be transformed again.
  cairo_identity_matrix(cr);
  for (const PostScriptState::Path& clip : g.clips) {
    cairo_new_path(cr);
    for (const auto& sub : clip) {
      for (size_t i = 0; i < sub.size(); ++i) {
        if (i == 0) {
          cairo_move_to(cr, sub[i].first, sub[i].second);
        } else {
          cairo_line_to(cr, sub[i].first, sub[i].second);
        }
      }
      cairo_close_path(cr);
    }
    cairo_clip(cr);
  }
  cairo_set_matrix(cr, &g.matrix);
  // The matrix just set replaced the port's own translation, so the origin is taken off again:
  // with an origin of 100, local 150 becomes 50 before the PostScript transform.
  cairo_translate(cr, -port->origin.h, -port->origin.v);
}

bool HasPostScriptTransform(GrafPtr port) {
  return port->postScript && port->postScript->graphics.transformed;
}

void DisposePostScriptState(GrafPtr port) {
  delete port->postScript;
  port->postScript = nullptr;
}
