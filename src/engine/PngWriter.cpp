#include "engine/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/AtomicFile.h"

namespace engine {

namespace {

void Put32(std::string& out, uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

void Chunk(std::string& out, const char type[4], const std::string& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.append(type, 4);
    out += data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
}

// Bands of a picture compressed at once, at most.
constexpr int kMaxBands = 4;

// Rows [from, to) of the picture as PNG lays them out (a filter byte, then RGBA), as raw
// deflate at the fastest level, with their checksum; a band before the last ends with a sync
// flush, so the next one starts on a byte boundary.
struct Band {
    std::string packed;
    uLong sum = adler32(0, nullptr, 0);
    size_t rawSize = 0;
    bool ok = false;
};

void DeflateBand(const void* pixels, int width, int pitch, int from, int to, bool last, Band& out) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    std::vector<unsigned char> row(static_cast<size_t>(width) * 4 + 1);
    std::vector<unsigned char> buf(1 << 16);
    int rc = Z_OK;
    for (int y = from; y < to && (rc == Z_OK || rc == Z_BUF_ERROR); ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
        row[0] = 0;  // filter: none
        for (int x = 0; x < width; ++x) {
            const uint32_t p = src[x];
            unsigned char* d = &row[1 + static_cast<size_t>(x) * 4];
            d[0] = static_cast<unsigned char>(p >> 16);
            d[1] = static_cast<unsigned char>(p >> 8);
            d[2] = static_cast<unsigned char>(p);
            d[3] = static_cast<unsigned char>(p >> 24);
        }
        out.sum = adler32(out.sum, row.data(), static_cast<uInt>(row.size()));
        out.rawSize += row.size();
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 < to ? Z_NO_FLUSH : (last ? Z_FINISH : Z_SYNC_FLUSH);
        do {
            z.next_out = buf.data();
            z.avail_out = static_cast<uInt>(buf.size());
            rc = deflate(&z, flush);
            out.packed.append(reinterpret_cast<const char*>(buf.data()), buf.size() - z.avail_out);
        } while (z.avail_out == 0 || (flush == Z_FINISH && rc == Z_OK));
    }
    out.ok = last ? rc == Z_STREAM_END : rc == Z_OK && z.avail_in == 0;
    deflateEnd(&z);
}

}  // namespace

bool WritePng(const std::string& path, const void* pixels, int width, int height, int pitch, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "nothing to write";
        return false;
    }
    std::string ihdr;
    Put32(ihdr, static_cast<uint32_t>(width));
    Put32(ihdr, static_cast<uint32_t>(height));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter method, no interlace

    // Compressed in bands side by side: each band is a raw deflate stream ended on a byte
    // boundary, so the bands join into the one zlib stream PNG wants, their checksums combined.
    const int bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(kMaxBands, height));
    std::vector<Band> parts(static_cast<size_t>(bands));
    auto work = [&](int i) {
        DeflateBand(pixels, width, pitch, height * i / bands, height * (i + 1) / bands, i + 1 == bands, parts[static_cast<size_t>(i)]);
    };
    std::vector<std::thread> workers;
    for (int i = 1; i < bands; ++i) workers.emplace_back(work, i);
    work(0);
    for (std::thread& t : workers) t.join();
    std::string idat("\x78\x01", 2);  // zlib header: deflate, 32 KiB window, fastest
    uLong sum = parts[0].sum;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].ok) {
            if (error) *error = "cannot compress the picture";
            return false;
        }
        idat += parts[i].packed;
        if (i > 0) sum = adler32_combine(sum, parts[i].sum, static_cast<z_off_t>(parts[i].rawSize));
    }
    Put32(idat, static_cast<uint32_t>(sum));

    std::string png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", idat);
    Chunk(png, "IEND", {});
    return WriteFileAtomic(path, png, error);
}

}  // namespace engine
