/*
 * Turns an mp4 into RGBA pictures of one fixed size. Opening picks a video stream and starts its
 * codec; each later call pulls one frame from the codec, feeds it packets while it asks for more,
 * then scales, flips and centres the frame on a clear picture. The packet, frame and scaler are
 * reused between calls, so a frame's length must be read before the next decode.
 */
#include "engine/video/VideoFile.h"

#include "engine/core/Error.h"
#include "engine/video/Ffmpeg.h"

namespace rumble {
namespace {

// The codec refuses larger pictures. The product is 9,437,184, so 3840 x 2160, at 8,294,400, still
// passes.
constexpr int64_t kMostPixels = 4096 * 2304;
/// For a frame whose length the file does not give.
constexpr double kUsualFrameSeconds = 1.0 / 30;
/// The scaler writes whole vectors, past the end of a row.
constexpr int kRowSlackPixels = 32;

}  // namespace

struct VideoFile::Decoder {
    Decoder() = default;
    // The destructor frees the contexts that a copy would share.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Also runs when opening throws half way: what was not reached is still null, which these
    // calls accept.
    ~Decoder() {
        av.sws_freeContext(scaler);
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        av.avformat_close_input(&container);
    }

    // FFmpeg reports failure as a negative number. Other results pass through, so that a stream's
    // index can be used directly.
    int Check(int result) const {
        if (result >= 0) return result;
        std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
        av.av_strerror(result, reason.data(), reason.size());
        throw Error("{}", reason.data());
    }

    void Open(const FilePath& file) {
        // The format is fixed: a download that is really a playlist must not get other files or addresses opened.
        const std::string url = "file:" + file.string();
        Check(av.avformat_open_input(&container, url.c_str(), av.av_find_input_format("mp4"), nullptr));
        const AVCodec* kind = nullptr;
        const int index = Check(av.av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0));
        stream = container->streams[index];
        codec = av.avcodec_alloc_context3(kind);
        Check(av.avcodec_parameters_to_context(codec, stream->codecpar));
        codec->max_pixels = kMostPixels;
        Check(av.avcodec_open2(codec, kind, nullptr));
    }

    /// False at the end.
    bool Decode() {
        int result = 0;
        while ((result = av.avcodec_receive_frame(codec, frame)) == AVERROR(EAGAIN)) Feed();
        // The end is a negative code too, so it must be ruled out before the check, which would
        // throw.
        return result != AVERROR_EOF && Check(result) == 0;
    }

    void Feed() {
        av.av_packet_unref(packet);
        const bool ended = av.av_read_frame(container, packet) < 0;
        // Packets of other streams are dropped. At the end a null packet makes the codec hand out
        // the frames it still holds before it reports the end.
        if (ended || packet->stream_index == stream->index)
            Check(av.avcodec_send_packet(codec, ended ? nullptr : packet));
    }

    /// The decoded frame at that size, the top row first and with slack after each row.
    Picture Scale(IVec2 size) {
        // Keeps the context while sizes and format stay the same, else frees it and makes another,
        // so the old pointer must be replaced.
        scaler = av.sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                         size.x, size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) throw Error("its pictures cannot be converted");
        // A width of 270 is rounded up to 288 and becomes 320 with the slack.
        Picture scaled = Picture::Filled({FFALIGN(size.x, kRowSlackPixels) + kRowSlackPixels, size.y}, Pixel(0));
        const std::array<uint8_t*, 4> planes{&scaled.pixels.front().r};
        const std::array<int, 4> strides{scaled.size.x * static_cast<int>(sizeof(Pixel))};
        Check(av.sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes.data(), strides.data()));
        return scaled;
    }

    Picture FitInto(IVec2 size) {
        const Vec2 whole(frame->width, frame->height);
        const Vec2 room = Vec2(size) / whole;
        // 1920 x 1080 into 512 x 512 has room for 0.267 and 0.474; the smaller gives 512 x 288,
        // with margins of 112 rows. The clamp keeps at least one pixel of a very thin picture.
        const IVec2 fitted = glm::clamp(IVec2(glm::round(whole * std::min(room.x, room.y))), IVec2(1), size);
        const IVec2 margin = (size - fitted) / 2;
        const Picture scaled = Scale(fitted);
        Picture picture = Picture::Filled(size, Pixel(0));
        for (int row = 0; row < fitted.y; ++row) {
            // Reverses the rows, so the picture starts with the bottom one. The source steps by
            // its own width, which includes the slack.
            std::copy_n(&scaled.pixels[(fitted.y - 1 - row) * scaled.size.x], fitted.x,
                        &picture.pixels[(margin.y + row) * size.x + margin.x]);
        }
        return picture;
    }

    double FrameSeconds() const {
        // The duration counts time base units: 512 units of 1/15360 are 1/30 of a second.
        const double seconds = frame->pkt_duration * av_q2d(stream->time_base);
        return seconds > 0 ? seconds : kUsualFrameSeconds;
    }

    // Must stay the first member, because the next two are initialised through it.
    const Ffmpeg& av = Ffmpeg::Load();
    AVPacket* packet = av.av_packet_alloc();
    AVFrame* frame = av.av_frame_alloc();
    AVFormatContext* container = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
};

VideoFile::VideoFile(const FilePath& file, IVec2 size) : mDecoder(std::make_unique<Decoder>()), mSize(size) {
    mDecoder->Open(file);
}

VideoFile::~VideoFile() = default;

std::optional<VideoFrame> VideoFile::Next() {
    if (!mDecoder->Decode()) return std::nullopt;
    return VideoFrame{mDecoder->FitInto(mSize), mDecoder->FrameSeconds()};
}

void VideoFile::Rewind() {
    const Decoder& decoder = *mDecoder;
    decoder.Check(decoder.av.av_seek_frame(decoder.container, decoder.stream->index, 0, AVSEEK_FLAG_BACKWARD));
    // A drained codec takes no packets until it is flushed, so playing again after the end depends
    // on this.
    decoder.av.avcodec_flush_buffers(decoder.codec);
}

}  // namespace rumble
