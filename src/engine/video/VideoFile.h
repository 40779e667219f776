#pragma once

#include "engine/render/assets/Picture.h"

#include <memory>
#include <optional>

namespace rumble {

struct VideoFrame {
    Picture picture;
    /// How long it stays on the screen.
    double seconds = 0;
};

/// Decodes the pictures of an .mp4 file, one after another. Every call may block, and throws on a broken file.
class VideoFile {
public:
    /// The pictures are fitted into `size`, between clear margins if their shape differs.
    VideoFile(const FilePath& file, IVec2 size);
    ~VideoFile();

    /// Nothing at the end of the file.
    std::optional<VideoFrame> Next();
    void Rewind();

private:
    struct Decoder;

    std::unique_ptr<Decoder> mDecoder;
    IVec2 mSize;
};

}  // namespace rumble
