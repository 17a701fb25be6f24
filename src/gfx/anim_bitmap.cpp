#include "gfx/anim_bitmap.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gfx/palette.h"
#include "gfx/sheet_codec.h"
#include "shell/game_path.h"

namespace glimdra {

namespace {

constexpr size_t TrailerSize = 20;

int32_t ReadI32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// Anything that does not describe the picture exactly is refused, so the
// drawing code can trust Frames x FrameHeight rows of FrameWidth columns.
bool TrailerFitsPicture(const TAnimBitmap& sheet, const Surface& picture) {
  if (sheet.Frames < 1 || sheet.FrameWidth < 1 || sheet.FrameHeight < 1) return false;
  const int64_t height = static_cast<int64_t>(sheet.Frames) * static_cast<int64_t>(sheet.FrameHeight);
  return height == picture.Height && sheet.FrameWidth == picture.Width;
}

void LoadSheetFromMemory(TAnimBitmap& sheet, const uint8_t* data, size_t size, bool coded) {
  if (sheet.Loaded) return;
  sheet.Loaded = false;
  sheet.RunSkip = false;
  if (data == nullptr || size < TrailerSize) return;
  const uint8_t* trailer = data + size - TrailerSize;
  sheet.Frames = ReadI32(trailer);
  sheet.FrameWidth = ReadI32(trailer + 4);
  sheet.FrameHeight = ReadI32(trailer + 8);
  sheet.OffsetX = ReadI32(trailer + 12);
  sheet.OffsetY = ReadI32(trailer + 16);
  auto picture = std::make_shared<Surface>();
  if (!ReadBmp8(data, size - TrailerSize, *picture) || picture->Empty()) return;
  if (!TrailerFitsPicture(sheet, *picture)) return;
  if (coded) UndoColourShuffle(*picture);
  sheet.Picture = std::move(picture);
  sheet.RunSkip = coded;
  sheet.Mode = coded ? ModeKeyed : ModePlain;
  sheet.Loaded = true;
}

bool ReadWholeFile(const std::string& fileName, std::vector<uint8_t>& bytes) {
  const std::string path = ResolveGamePath(fileName);
  if (path.empty()) return false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  bytes.clear();
  uint8_t buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return !failed;
}

void LoadSheetFile(TAnimBitmap& sheet, const std::string& fileName, bool coded) {
  if (sheet.Loaded) return;
  sheet.RunSkip = false;
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(fileName, bytes)) return;
  LoadSheetFromMemory(sheet, bytes.data(), bytes.size(), coded);
}

// The rectangle of a run-aware copy, cut to both surfaces. Only the right,
// bottom and top edges are cut here: the left edge is handled by the walk,
// which always starts at column 0 of the source row.
struct RunSpan {
  int32_t sx, sy, w, h, dx, dy;
};

bool ClipRunSpan(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, const Surface& dst,
                 int32_t dx, int32_t dy, RunSpan& s) {
  int64_t x0 = sx, y0 = sy, tx = dx, ty = dy;
  int64_t ww = std::max(w, 1), hh = std::max(h, 1);
  const int64_t left = std::max<int64_t>({0, -x0, -tx});
  const int64_t top = std::max<int64_t>({0, -y0, -ty});
  x0 += left, tx += left, ww -= left;
  y0 += top, ty += top, hh -= top;
  ww = std::min<int64_t>({ww, src.Width - x0, dst.Width - tx});
  hh = std::min<int64_t>({hh, src.Height - y0, dst.Height - ty});
  if (ww <= 0 || hh <= 0) return false;
  s = {static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(ww),
       static_cast<int32_t>(hh), static_cast<int32_t>(tx), static_cast<int32_t>(ty)};
  return true;
}

enum class RunWrite { Copy, CopyEven, CopyOdd, EraseEven, EraseOdd };

template <RunWrite Kind>
constexpr bool WritesEven = Kind == RunWrite::CopyEven || Kind == RunWrite::EraseEven;
template <RunWrite Kind>
constexpr bool Erases = Kind == RunWrite::EraseEven || Kind == RunWrite::EraseOdd;
template <RunWrite Kind>
constexpr bool UsesParity = Kind != RunWrite::Copy;

// The count of the mark at column c, or -1 when the count would lie past the
// end of the row: then the run ends the row.
inline int64_t MarkCount(const uint8_t* row, int64_t rowWidth, int64_t c) {
  if (c + 2 >= rowWidth) return -1;
  return static_cast<int64_t>(row[c + 1] | row[c + 2] << 8);
}

template <RunWrite Kind>
inline void WritePixel(uint8_t& d, uint8_t s, bool even) {
  if (s == 0) return;
  if constexpr (UsesParity<Kind>) {
    if (even != WritesEven<Kind>) return;
  }
  d = Erases<Kind> ? 0 : s;
}

// One row of a run-aware copy. `row` is the whole source row, walked from
// column 0 so that marks left of the rectangle are still recognised; columns
// sx..to-1 are drawn to out[0..]. `room` is how many destination bytes
// exist from out[0] to the end of its row, and `base` the parity (0 even)
// of out[0].
template <RunWrite Kind>
void CopyRunsRow(const uint8_t* row, int64_t rowWidth, int64_t sx, int64_t to, uint8_t* out, int64_t room,
                 int64_t base) {
  int64_t c = 0;
  while (c < sx) {
    const void* mark = std::memchr(row + c, pal::RunMark, static_cast<size_t>(sx - c));
    if (!mark) {
      c = sx;
      break;
    }
    c = static_cast<const uint8_t*>(mark) - row;
    const int64_t n = MarkCount(row, rowWidth, c);
    if (n < 0) return;
    c += n + 1;
  }
#if defined(__SSE2__)
  // Sixteen pixels at a time: keyed pixels, pixels of the wrong parity and
  // pixels from a mark on keep the destination's value, which is written
  // back unchanged; the mark itself is then stepped over as a whole.
  const __m128i zero = _mm_setzero_si128();
  const __m128i marks = _mm_set1_epi8(static_cast<char>(pal::RunMark));
  const __m128i lane = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  const __m128i evenLanes = _mm_set1_epi16(0x00FF);  // lanes 0, 2, 4, ...
  const __m128i oddLanes = _mm_set1_epi16(static_cast<int16_t>(0xFF00));
#endif
  while (c < to) {
    const int64_t i = c - sx;
#if defined(__SSE2__)
    if (c + 16 <= rowWidth && i + 16 <= room && row[c] != pal::RunMark) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + c));
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
      __m128i keep = _mm_cmpeq_epi8(s, zero);
      if constexpr (UsesParity<Kind>) {
        const bool lane0Even = ((i + base) & 1) == 0;
        // Lanes whose pixel has the parity this copy does not write.
        keep = _mm_or_si128(keep, lane0Even == WritesEven<Kind> ? oddLanes : evenLanes);
      }
      const int markBits = _mm_movemask_epi8(_mm_cmpeq_epi8(s, marks));
      // The common case, a whole chunk without a mark, advances by a fixed
      // step so that the next chunk need not wait for this one's pixels.
      int64_t step = 16;
      if (markBits != 0 || c + 16 > to) {
        const int64_t limit = std::min<int64_t>(16, to - c);
        step = markBits ? std::min<int64_t>(__builtin_ctz(static_cast<unsigned>(markBits)), limit) : limit;
        keep = _mm_or_si128(keep, _mm_cmpgt_epi8(lane, _mm_set1_epi8(static_cast<char>(step - 1))));
      }
      const __m128i written = Erases<Kind> ? zero : s;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                       _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, written)));
      c += step;
      continue;
    }
#endif
    const uint8_t v = row[c];
    if (v == pal::RunMark) {
      const int64_t n = MarkCount(row, rowWidth, c);
      if (n < 0) return;
      c += n + 1;
      continue;
    }
    WritePixel<Kind>(out[i], v, ((i + base) & 1) == 0);
    ++c;
  }
}

template <RunWrite Kind>
void CopyRuns(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
              int32_t dy) {
  RunSpan s;
  if (!ClipRunSpan(src, sx, sy, w, h, dst, dx, dy, s)) return;
  for (int32_t j = 0; j < s.h; ++j) {
    const int32_t y = s.dy + j;
    CopyRunsRow<Kind>(src.Row(s.sy + j), src.Width, s.sx, static_cast<int64_t>(s.sx) + s.w, dst.Row(y) + s.dx,
                      dst.Width - s.dx, (s.dx + y) & 1);
  }
}

}  // namespace

void LoadCodedSheetFromMemory(TAnimBitmap& sheet, const uint8_t* data, size_t size) {
  LoadSheetFromMemory(sheet, data, size, true);
}

void LoadPlainSheetFromMemory(TAnimBitmap& sheet, const uint8_t* data, size_t size) {
  LoadSheetFromMemory(sheet, data, size, false);
}

void LoadCodedSheet(TAnimBitmap& sheet, const std::string& fileName) { LoadSheetFile(sheet, fileName, true); }

void LoadPlainSheet(TAnimBitmap& sheet, const std::string& fileName) {
  LoadSheetFile(sheet, fileName, false);
}

void ReleaseSheet(TAnimBitmap& sheet) {
  if (!sheet.Loaded) return;
  if (!sheet.Borrowed) sheet.Picture.reset();
  sheet.Loaded = false;
  sheet.Borrowed = false;
  sheet.RunSkip = false;
}

void DrawFrame(const TAnimBitmap& sheet, int32_t n, Surface& target, int32_t x, int32_t y) {
  if (!sheet.Loaded || !sheet.Picture || n > sheet.Frames || n < 1) return;
  int64_t w = sheet.FrameWidth, h = sheet.FrameHeight, sx = 0, sy = 0, tx = x, ty = y;
  if (tx < 0) sx = -tx, w += tx, tx = 0;
  if (ty < 0) sy = -ty, h += ty, ty = 0;
  sy += static_cast<int64_t>(n - 1) * sheet.FrameHeight;
  if (tx + w > target.Width) w = target.Width - tx;
  if (ty + h > target.Height) h = target.Height - ty;
  if (w <= 0 || h <= 0) return;
  const uint16_t mode = sheet.Mode;
  if (!(mode & dmVisible)) return;

  const bool runs = sheet.RunSkip;
  BlockCopy copy;
  if (mode & dmEraseEven) {
    copy = runs ? EraseRunsEven : EraseBlockEven;
  } else if (mode & dmEraseOdd) {
    copy = runs ? EraseRunsOdd : EraseBlockOdd;
  } else if ((mode & dmEven) && (mode & dmKeyed)) {
    copy = runs ? CopyRunsKeyedEven : CopyBlockKeyedEven;
  } else if ((mode & dmOdd) && (mode & dmKeyed)) {
    copy = runs ? CopyRunsKeyedOdd : CopyBlockKeyedOdd;
  } else if (mode & dmKeyed) {
    copy = runs ? CopyRunsKeyed : CopyBlockKeyed;
  } else if (mode & dmEven) {
    copy = CopyBlockEven;
  } else if (mode & dmOdd) {
    copy = CopyBlockOdd;
  } else {
    copy = CopyBlock;
  }
  copy(*sheet.Picture, static_cast<int32_t>(sx), static_cast<int32_t>(sy), static_cast<int32_t>(w),
       static_cast<int32_t>(h), target, static_cast<int32_t>(tx), static_cast<int32_t>(ty));
}

void CopyRunsKeyed(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
                   int32_t dy) {
  CopyRuns<RunWrite::Copy>(src, sx, sy, w, h, dst, dx, dy);
}

void CopyRunsKeyedEven(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst,
                       int32_t dx, int32_t dy) {
  CopyRuns<RunWrite::CopyEven>(src, sx, sy, w, h, dst, dx, dy);
}

void CopyRunsKeyedOdd(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst,
                      int32_t dx, int32_t dy) {
  CopyRuns<RunWrite::CopyOdd>(src, sx, sy, w, h, dst, dx, dy);
}

void EraseRunsEven(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
                   int32_t dy) {
  CopyRuns<RunWrite::EraseEven>(src, sx, sy, w, h, dst, dx, dy);
}

void EraseRunsOdd(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
                  int32_t dy) {
  CopyRuns<RunWrite::EraseOdd>(src, sx, sy, w, h, dst, dx, dy);
}

}  // namespace glimdra
