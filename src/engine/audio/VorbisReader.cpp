/*
 * Decodes Ogg Vorbis from memory with libvorbisfile, which fetches its bytes through the static
 * callbacks. They get the reader itself as their data source and share mOffset as the file
 * position, so a reader must stay at its address while the file is open.
 */
#include "engine/audio/VorbisReader.h"

#include "engine/core/Error.h"

#include <bit>

namespace rumble {

VorbisReader::VorbisReader(std::string_view encoded) : mEncoded(encoded) {
    if (ov_open_callbacks(this, &mFile, nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}) != 0) {
        throw Error("this is not an Ogg Vorbis sound");
    }
    if (channels() > 2 || ov_streams(&mFile) != 1 || seconds() <= 0) {
        // The destructor does not run when a constructor throws, so the opened file is cleared by
        // hand.
        ov_clear(&mFile);
        throw Error("a sound must be one mono or stereo stream that is not empty");
    }
}

size_t VorbisReader::Read(std::span<int16_t> samples) {
    constexpr bool kBigEndian = std::endian::native == std::endian::big;
    constexpr bool kSigned = true;
    std::span<int16_t> room = samples;
    while (!room.empty()) {
        // ov_read may return less than was asked for, hence the loop.
        const long bytes = ov_read(&mFile, reinterpret_cast<char*>(room.data()), static_cast<int>(room.size_bytes()),
                                   kBigEndian, sizeof(int16_t), kSigned, nullptr);
        // Zero is the end and a negative result an error. Both cut the read short, which Voice
        // takes for the end.
        if (bytes <= 0) break;
        room = room.subspan(bytes / sizeof(int16_t));
    }
    return samples.size() - room.size();
}

size_t VorbisReader::ReadBytes(void* into, size_t size, size_t count, void* self) {
    VorbisReader& reader = *static_cast<VorbisReader*>(self);
    // Copies at most what is left, and would throw if mOffset lay past the end, which SeekBytes
    // prevents.
    const size_t bytes = reader.mEncoded.copy(static_cast<char*>(into), size * count, reader.mOffset);
    reader.mOffset += bytes;
    return bytes / size;
}

int VorbisReader::SeekBytes(void* self, ogg_int64_t offset, int origin) {
    VorbisReader& reader = *static_cast<VorbisReader*>(self);
    const size_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? reader.mOffset : reader.mEncoded.size();
    // A negative offset wraps around in unsigned arithmetic and still sums up right: 100 bytes and
    // -30 from the end give 70. A target before the start becomes huge and is refused; the very
    // end is allowed.
    if (base + offset > reader.mEncoded.size()) return -1;
    reader.mOffset = base + offset;
    return 0;
}

long VorbisReader::TellBytes(void* self) { return static_cast<long>(static_cast<VorbisReader*>(self)->mOffset); }

}  // namespace rumble
