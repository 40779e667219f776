#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace rumble {

/// Decodes Ogg Vorbis bytes, which must outlive it, a piece at a time.
class VorbisReader {
public:
    explicit VorbisReader(std::string_view encoded);
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader() { ov_clear(&mFile); }

    int channels() const { return mFile.vi->channels; }
    int sampleRate() const { return static_cast<int>(mFile.vi->rate); }
    double seconds() { return ov_time_total(&mFile, -1); }

    /// Returns how many of the interleaved samples it has filled: fewer than all only at the end.
    size_t Read(std::span<int16_t> samples);
    void Rewind() { ov_raw_seek(&mFile, 0); }

private:
    static size_t ReadBytes(void* into, size_t size, size_t count, void* self);
    static int SeekBytes(void* self, ogg_int64_t offset, int origin);
    static long TellBytes(void* self);

    std::string_view mEncoded;
    size_t mOffset = 0;
    OggVorbis_File mFile{};
};

}  // namespace rumble
