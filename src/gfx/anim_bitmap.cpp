#include "gfx/anim_bitmap.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/problem_report.h"
#include "gfx/palette.h"
#include "gfx/sheet_codec.h"
#include "gfx/span_table.h"
#include "platform/files.h"
#include "platform/game_path.h"

namespace glimdra {

namespace {

constexpr size_t TrailerSize = 20;

int32_t ReadI32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// Anything that does not describe the picture exactly is refused, so the
// drawing code can trust Frames x FrameHeight rows of FrameWidth columns.
bool TrailerFitsPicture(const TAnimBitmap& sheet, int32_t width, int32_t height) {
  if (sheet.Frames < 1 || sheet.FrameWidth < 1 || sheet.FrameHeight < 1) return false;
  const int64_t frameRows = static_cast<int64_t>(sheet.Frames) * static_cast<int64_t>(sheet.FrameHeight);
  return frameRows == height && sheet.FrameWidth == width;
}

void LoadSheetFromMemory(TAnimBitmap& sheet, const uint8_t* data, size_t size, bool coded) {
  if (sheet.Loaded) return;
  sheet.Loaded = false;
  sheet.RunSkip = false;
  sheet.Spans.reset();
  if (data == nullptr || size < TrailerSize) return;
  const uint8_t* trailer = data + size - TrailerSize;
  sheet.Frames = ReadI32(trailer);
  sheet.FrameWidth = ReadI32(trailer + 4);
  sheet.FrameHeight = ReadI32(trailer + 8);
  sheet.OffsetX = ReadI32(trailer + 12);
  sheet.OffsetY = ReadI32(trailer + 16);
  // The sizes are checked before the picture is decoded: a sheet whose
  // trailer does not fit is refused without allocating it.
  int32_t width = 0, height = 0;
  if (!ReadBmp8Size(data, size - TrailerSize, width, height)) return;
  if (!TrailerFitsPicture(sheet, width, height)) return;
  auto picture = std::make_shared<Surface>();
  if (!ReadBmp8(data, size - TrailerSize, *picture) || picture->Empty()) return;
  if (coded) {
    UndoColourShuffle(*picture);
    sheet.Spans = BuildSpanTable(*picture);
  }
  sheet.Picture = std::move(picture);
  sheet.RunSkip = coded;
  sheet.Mode = coded ? ModeKeyed : ModePlain;
  sheet.Loaded = true;
}

// The bytes of the game's data file `fileName` ("DATA\X.ANI" as the game
// names it). False when it cannot be read; a missing file is the game's to
// do without (a sheet that is not drawn), any other failure is told.
bool ReadGameDataFile(const std::string& fileName, std::vector<uint8_t>& bytes) {
  const std::string path = ResolveGamePath(fileName);
  if (path.empty()) return false;
  const FileRead read = ReadWholeFile(path);
  if (!read.Ok) {
    if (!read.Missing) ReportProblem(read.Error);
    return false;
  }
  bytes.assign(read.Bytes.begin(), read.Bytes.end());
  return true;
}

void LoadSheetFile(TAnimBitmap& sheet, const std::string& fileName, bool coded) {
  if (sheet.Loaded) return;
  sheet.RunSkip = false;
  std::vector<uint8_t> bytes;
  if (!ReadGameDataFile(fileName, bytes)) return;
  LoadSheetFromMemory(sheet, bytes.data(), bytes.size(), coded);
}

// The rectangle of a run-aware copy, cut to both surfaces. A cut at the left
// only moves the first column drawn: the walk still starts at column 0 of
// the source row, so marks left of the cut are recognised.
struct RunSpan {
  int32_t sx, sy, w, h, dx, dy;
};

bool ClipRunSpan(int64_t srcWidth, int64_t srcHeight, int32_t sx, int32_t sy, int32_t w, int32_t h,
                 const Surface& dst, int32_t dx, int32_t dy, RunSpan& s) {
  int64_t x0 = sx, y0 = sy, tx = dx, ty = dy;
  int64_t ww = std::max(w, 1), hh = std::max(h, 1);
  const int64_t left = std::max<int64_t>({0, -x0, -tx});
  const int64_t top = std::max<int64_t>({0, -y0, -ty});
  x0 += left, tx += left, ww -= left;
  y0 += top, ty += top, hh -= top;
  ww = std::min<int64_t>({ww, srcWidth - x0, dst.Width - tx});
  hh = std::min<int64_t>({hh, srcHeight - y0, dst.Height - ty});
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
  uint16_t n;
  std::memcpy(&n, row + c + 1, 2);  // one load: the walk waits for it
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  n = static_cast<uint16_t>(n >> 8 | n << 8);
#endif
  return n;
}

template <RunWrite Kind>
inline void WritePixel(uint8_t& d, uint8_t s, bool even) {
  if (s == 0) return;
  if constexpr (UsesParity<Kind>) {
    if (even != WritesEven<Kind>) return;
  }
  d = Erases<Kind> ? 0 : s;
}

#if defined(__SSE2__)
// Sixteen 0 bytes then sixteen 255 bytes: loaded from 16 - k, a mask of the
// lanes k..15.
alignas(16) constexpr uint8_t LanesFrom[32] = {0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
                                               0,   0,   0,   0,   0,   255, 255, 255, 255, 255, 255,
                                               255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
#endif

#if defined(__SSE2__)
inline __m128i Load16(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store16(uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
inline __m128i MarksIn(__m128i s) {
  return _mm_cmpeq_epi8(s, _mm_set1_epi8(static_cast<char>(pal::RunMark)));
}
inline __m128i KeysIn(__m128i s) { return _mm_cmpeq_epi8(s, _mm_setzero_si128()); }

// Writes sixteen source pixels to `out`: keyed pixels, pixels of the parity
// the copy does not write and the lanes set in `keep` take the destination's
// own value back. `lane0Even` is the parity of out[0].
template <RunWrite Kind>
inline void BlendChunk(uint8_t* out, __m128i s, __m128i keep, bool lane0Even) {
  const __m128i d = Load16(out);
  if constexpr (UsesParity<Kind>) {
    const __m128i evenLanes = _mm_set1_epi16(0x00FF);  // lanes 0, 2, 4, ...
    const __m128i oddLanes = _mm_set1_epi16(static_cast<int16_t>(0xFF00));
    keep = _mm_or_si128(keep, lane0Even == WritesEven<Kind> ? oddLanes : evenLanes);
  }
  keep = _mm_or_si128(keep, KeysIn(s));
  const __m128i written = Erases<Kind> ? _mm_setzero_si128() : s;
  Store16(out, _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, written)));
}
#endif

// One row of a run-aware copy. `row` is the whole source row, walked from
// column 0 so that marks left of the rectangle are still recognised; columns
// sx..to-1 are drawn to out[0..]. `readable` is how many source bytes may be
// read from row[0] (to the end of the picture), `writable` how many
// destination bytes exist from out[0] (to the end of the target), and `base`
// the parity (0 even) of out[0]. The bounds matter only to the wide copy of
// machines with SSE2 (not WebAssembly's).
template <RunWrite Kind>
void CopyRunsRow(const uint8_t* row, int64_t rowWidth, [[maybe_unused]] int64_t readable, int64_t sx,
                 int64_t to, uint8_t* out, [[maybe_unused]] int64_t writable, int64_t base) {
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
  // The last column at which sixteen bytes may be read from the source (up
  // to the end of the picture) and written to the destination (up to the end
  // of the target). Bytes past the row or the rectangle are always kept.
  const int64_t lastChunk = std::min(readable, sx + writable) - 16;
  const __m128i none = _mm_setzero_si128();
#endif
  while (c < to) {
    if (row[c] == pal::RunMark) {
      const int64_t n = MarkCount(row, rowWidth, c);
      if (n < 0) return;
      c += n + 1;
      continue;
    }
#if defined(__SSE2__)
    uint8_t* o = out + (c - sx);
    const bool even = ((c - sx + base) & 1) == 0;
    // Long stretches: sixty-four pixels with one test for a mark.
    if (c + 64 <= to) {
      const __m128i s0 = Load16(row + c), s1 = Load16(row + c + 16);
      const __m128i s2 = Load16(row + c + 32), s3 = Load16(row + c + 48);
      const __m128i anyMark =
          _mm_or_si128(_mm_or_si128(MarksIn(s0), MarksIn(s1)), _mm_or_si128(MarksIn(s2), MarksIn(s3)));
      if constexpr (Kind == RunWrite::Copy) {
        const __m128i anyKey =
            _mm_or_si128(_mm_or_si128(KeysIn(s0), KeysIn(s1)), _mm_or_si128(KeysIn(s2), KeysIn(s3)));
        if (_mm_movemask_epi8(_mm_or_si128(anyMark, anyKey)) == 0) {
          // Nothing keyed either: a plain copy.
          Store16(o, s0);
          Store16(o + 16, s1);
          Store16(o + 32, s2);
          Store16(o + 48, s3);
          c += 64;
          continue;
        }
      }
      if (_mm_movemask_epi8(anyMark) == 0) {
        BlendChunk<Kind>(o, s0, none, even);
        BlendChunk<Kind>(o + 16, s1, none, even);
        BlendChunk<Kind>(o + 32, s2, none, even);
        BlendChunk<Kind>(o + 48, s3, none, even);
        c += 64;
        continue;
      }
    }
    if (c <= lastChunk) {
      const __m128i s = Load16(row + c);
      const unsigned markBits = static_cast<unsigned>(_mm_movemask_epi8(MarksIn(s)));
      if (markBits == 0 && c + 16 <= to) {
        // The common case advances by a fixed step, so the next chunk need
        // not wait for this one's pixels.
        if (Kind == RunWrite::Copy && _mm_movemask_epi8(KeysIn(s)) == 0)
          Store16(o, s);
        else
          BlendChunk<Kind>(o, s, none, even);
        c += 16;
        continue;
      }
      // The stretch ends in these sixteen pixels, at a mark or at `to`.
      const int64_t limit = std::min<int64_t>(16, to - c);
      const int64_t step = __builtin_ctz(markBits | (1u << limit));
      BlendChunk<Kind>(o, s, Load16(LanesFrom + 16 - step), even);
      if (step == limit) return;
      c += step;
      const int64_t n = MarkCount(row, rowWidth, c);
      if (n < 0) return;
      c += n + 1;
      continue;
    }
#endif
    WritePixel<Kind>(out[c - sx], row[c], ((c - sx + base) & 1) == 0);
    ++c;
  }
}

template <RunWrite Kind>
void CopyRuns(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
              int32_t dy) {
  RunSpan s;
  if (!ClipRunSpan(src.Width, src.Height, sx, sy, w, h, dst, dx, dy, s)) return;
  // Held in locals: the byte stores of the copy could alias the surfaces'
  // own fields, which would otherwise be fetched again for every row.
  const uint8_t* const srcEnd = src.Pixels.data() + src.Pixels.size();
  uint8_t* const dstEnd = dst.Pixels.data() + dst.Pixels.size();
  const int64_t srcWidth = src.Width, dstWidth = dst.Width;
  const uint8_t* const srcFirst = src.Row(s.sy);
  uint8_t* const dstFirst = dst.Row(s.dy) + s.dx;
  for (int32_t j = 0; j < s.h; ++j) {
    const uint8_t* row = srcFirst + j * srcWidth;
    uint8_t* out = dstFirst + j * dstWidth;
    CopyRunsRow<Kind>(row, srcWidth, srcEnd - row, s.sx, static_cast<int64_t>(s.sx) + s.w, out, dstEnd - out,
                      (s.dx + s.dy + j) & 1);
  }
}

// Copies n >= 1 bytes. Spans are short, mostly under 64 pixels, so a call to
// memcpy would cost more than the copy: the ends are covered by two
// overlapping moves of the largest size that fits.
inline void CopyStretch(uint8_t* d, const uint8_t* s, int64_t n) {
#if defined(__SSE2__)
  if (n >= 16) {
    for (int64_t i = 0; i < n - 16; i += 16) Store16(d + i, Load16(s + i));
    Store16(d + n - 16, Load16(s + n - 16));
    return;
  }
#else
  if (n >= 16) {
    std::memcpy(d, s, static_cast<size_t>(n));
    return;
  }
#endif
  if (n >= 8) {
    uint64_t head, tail;
    std::memcpy(&head, s, 8);
    std::memcpy(&tail, s + n - 8, 8);
    std::memcpy(d, &head, 8);
    std::memcpy(d + n - 8, &tail, 8);
  } else if (n >= 4) {
    uint32_t head, tail;
    std::memcpy(&head, s, 4);
    std::memcpy(&tail, s + n - 4, 4);
    std::memcpy(d, &head, 4);
    std::memcpy(d + n - 4, &tail, 4);
  } else {
    d[0] = s[0];
    d[n / 2] = s[n / 2];
    d[n - 1] = s[n - 1];
  }
}

// The same copies over the spans found at load time. Span pixels are never
// key pixels, so only the parity remains to be tested; the rectangle is cut
// to the spans' own picture, so a sheet whose fields were changed after
// loading still cannot make the copy read outside it.
template <RunWrite Kind>
void DrawSpans(const SpanTable& t, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
               int32_t dy) {
  RunSpan s;
  if (!ClipRunSpan(t.Width, t.Height, sx, sy, w, h, dst, dx, dy, s)) return;
  const uint8_t* const pixels = t.Source->Pixels.data();
  const OpaqueSpan* const spans = t.Spans.data();
  const uint32_t* const rowFirst = t.RowFirst.data();
  const int64_t srcWidth = t.Width, dstWidth = dst.Width, from = s.sx, to = from + s.w;
  uint8_t* const dstFirst = dst.Row(s.dy) + s.dx;
  for (int32_t j = 0; j < s.h; ++j) {
    const int64_t r = static_cast<int64_t>(s.sy) + j;
    const uint8_t* const row = pixels + r * srcWidth;
    uint8_t* const out = dstFirst + j * dstWidth;  // column `from` of the source
    const OpaqueSpan* const last = spans + rowFirst[r + 1];
    for (const OpaqueSpan* span = spans + rowFirst[r]; span != last; ++span) {
      int64_t a = span->Start, z = a + span->Length;
      if (z <= from) continue;
      if (a >= to) break;
      a = std::max(a, from);
      z = std::min(z, to);
      if constexpr (Kind == RunWrite::Copy) {
        CopyStretch(out + (a - from), row + a, z - a);
      } else {
        const int64_t base = (s.dx + s.dy + j) & 1;
        const int64_t wanted = WritesEven<Kind> ? 0 : 1;
        for (int64_t c = a + (((a - from + base) & 1) ^ wanted); c < z; c += 2)
          out[c - from] = Erases<Kind> ? 0 : row[c];
      }
    }
  }
}

using SpanCopy = void (*)(const SpanTable& t, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst,
                          int32_t dx, int32_t dy);

// The spans of the sheet's picture, or null when there are none or they no
// longer describe the picture the sheet holds.
const SpanTable* UsableSpans(const TAnimBitmap& sheet) {
  const SpanTable* t = sheet.Spans.get();
  if (!t || t->Source != sheet.Picture.get()) return nullptr;
  const Surface& p = *sheet.Picture;
  if (p.Width != t->Width || p.Height != t->Height ||
      p.Pixels.size() != static_cast<size_t>(t->Width) * static_cast<size_t>(t->Height))
    return nullptr;
  return t;
}

}  // namespace

std::shared_ptr<const SpanTable> BuildSpanTable(const Surface& picture) {
  const int64_t width = picture.Width, height = picture.Height;
  if (width < 1 || height < 1 || picture.Pixels.size() != static_cast<size_t>(width * height)) return nullptr;
  auto table = std::make_shared<SpanTable>();
  table->Source = &picture;
  table->Width = picture.Width;
  table->Height = picture.Height;
  table->RowFirst.reserve(static_cast<size_t>(height) + 1);
  std::vector<OpaqueSpan>& spans = table->Spans;
  for (int32_t y = 0; y < height; ++y) {
    // Half the pixels of a row at most start a span, so the index cannot
    // overflow before the picture itself would not fit in memory.
    if (spans.size() > UINT32_MAX - static_cast<size_t>(width)) return nullptr;
    table->RowFirst.push_back(static_cast<uint32_t>(spans.size()));
    const uint8_t* row = picture.Row(y);
    int64_t open = -1;  // first column of the span being gathered
    const auto close = [&](int64_t end) {
      if (open >= 0) spans.push_back({static_cast<int32_t>(open), static_cast<int32_t>(end - open)});
      open = -1;
    };
    int64_t c = 0;
    while (c < width) {
      const uint8_t v = row[c];
      if (v == pal::RunMark) {
        close(c);
        const int64_t n = MarkCount(row, width, c);
        if (n < 0) break;
        c += n + 1;
        continue;
      }
      if (v == 0)
        close(c);
      else if (open < 0)
        open = c;
      ++c;
    }
    close(std::min(c, width));
  }
  table->RowFirst.push_back(static_cast<uint32_t>(spans.size()));
  spans.shrink_to_fit();
  return table;
}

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
  sheet.Spans.reset();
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
  if (const SpanTable* spans = runs ? UsableSpans(sheet) : nullptr) {
    SpanCopy spanCopy = nullptr;
    if (mode & dmEraseEven) {
      spanCopy = DrawSpans<RunWrite::EraseEven>;
    } else if (mode & dmEraseOdd) {
      spanCopy = DrawSpans<RunWrite::EraseOdd>;
    } else if ((mode & dmEven) && (mode & dmKeyed)) {
      spanCopy = DrawSpans<RunWrite::CopyEven>;
    } else if ((mode & dmOdd) && (mode & dmKeyed)) {
      spanCopy = DrawSpans<RunWrite::CopyOdd>;
    } else if (mode & dmKeyed) {
      spanCopy = DrawSpans<RunWrite::Copy>;
    }
    if (spanCopy) {
      spanCopy(*spans, static_cast<int32_t>(sx), static_cast<int32_t>(sy), static_cast<int32_t>(w),
               static_cast<int32_t>(h), target, static_cast<int32_t>(tx), static_cast<int32_t>(ty));
      return;
    }
  }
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
