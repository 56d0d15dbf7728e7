/*
 * Encodes 32-bit ARGB pixels as an RGBA PNG in memory, deflating row by row into one zlib stream
 * that becomes the single IDAT chunk, then passes the finished bytes to WriteFileAtomic.
 */
#include "engine/sdl/PngWriter.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/AtomicFile.h"

namespace engine::sdl {

namespace {

// Big-endian whatever the host, as PNG requires: 640 is appended as 00 00 02 80.
void Put32(std::string& out, uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

// The length counts only the data, while the CRC covers type and data, so `start` is taken after
// the length is written.
void Chunk(std::string& out, const char type[4], const std::string& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.append(type, 4);
    out += data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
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
    // The explicit 5 keeps the zero bytes, at which a plain C string would end.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter method, no interlace

    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) {
        if (error) *error = "cannot start the compressor";
        return false;
    }
    std::string idat;
    std::vector<unsigned char> row(static_cast<size_t>(width) * 4 + 1);
    std::vector<unsigned char> buf(1 << 16);
    for (int y = 0; y < height; ++y) {
        // `pitch` is in bytes and may exceed width * 4, so rows are found by byte offset.
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
        row[0] = 0;  // filter: none
        for (int x = 0; x < width; ++x) {
            const uint32_t p = src[x];
            unsigned char* d = &row[1 + static_cast<size_t>(x) * 4];
            // Shifts rather than byte copies, so host byte order does not matter: 0x80FF4020
            // becomes FF 40 20 80.
            d[0] = static_cast<unsigned char>(p >> 16);
            d[1] = static_cast<unsigned char>(p >> 8);
            d[2] = static_cast<unsigned char>(p);
            d[3] = static_cast<unsigned char>(p >> 24);
        }
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        int rc;
        // A full buffer may leave output pending, so deflate runs again; the last row also repeats
        // until the stream's trailer is out.
        do {
            z.next_out = buf.data();
            z.avail_out = static_cast<uInt>(buf.size());
            rc = deflate(&z, flush);
            idat.append(reinterpret_cast<const char*>(buf.data()), buf.size() - z.avail_out);
        } while (z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    }
    deflateEnd(&z);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", idat);
    Chunk(png, "IEND", {});
    return WriteFileAtomic(path, png, error);
}

}  // namespace engine::sdl
