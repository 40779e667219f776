// Measures speed and memory. Each benchmark runs once and reports its figures as counters; docs/performance.md
// has the targets. Run it on a quiet machine.

#include "app/game_scene/GameScene.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "framework/scene/LoadingScene.h"
#include "playtest/Autopilot.h"
#include "playtest/Driver.h"
#include "playtest/StagedAssets.h"
#include "race/map/GameWorldMap.h"
#include "race/rider/Motorcycle.h"
#include "race/rider/MotorcycleHost.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <numeric>

namespace rumble {
namespace {

constexpr int kFullField = 15;
constexpr double kMillisecondsPerSecond = 1000;

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The milliseconds of CPU that this thread has spent, which a busy machine or disk does not add to.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * kMillisecondsPerSecond + static_cast<double>(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// A theme's ninth level, `laps` times over, with a bus in the player's way so that something explodes.
Json LevelOf(std::string_view theme, int laps) {
    Json level = Files::ReadJson(Files::ShippedFolder() / fmt::format("Game/Resources/Levels/{}_09.json", theme));
    const Json lap = std::exchange(level["MapElements"], Json::array());
    const auto isFinish = [](const Json& element) { return element["path"].get<std::string>().ends_with("finish"); };
    const double length = (*std::find_if(lap.begin(), lap.end(), isFinish))["pz"];
    level["MapElements"].push_back({{"path", "Entities/MapElement/Vehicle/bus"}, {"px", 0.0}, {"pz", 75.0}, {"ry", 0}});
    for (int index = 0; index < laps; ++index) {
        for (Json element : lap) {
            element["pz"] = element["pz"].get<double>() + index * length;
            if (!isFinish(element) || index == laps - 1) level["MapElements"].push_back(element);
        }
    }
    return level;
}

/// A race in which nobody can be wrecked, so that the field stays whole.
class StagedRace {
public:
    StagedRace(std::string_view theme, int rivals, int laps = 1) {
        mAssets.Put("Levels/stage.json", LevelOf(theme, laps).dump());
        mAssets.PutRow(
            "AITemplate",
            "brawler,rider.pip,scrambler chopper police,1,bat broom pistol,1,1002,bolt,5,0,100,12,0.97,0.85,1.2,10,40");
        mAssets.PutRow("LevelTemplate",
                       fmt::format("coast_01,normal,empty,0,,,Levels/Curves/{}_09,Levels/stage,{},", theme,
                                   fmt::join(std::vector<std::string>(rivals, "brawler"), " ")));
        mGame.emplace(DriverOptions{.assets = mAssets.path()});
        game().Until("GameScene");
        game().WaitFor(std::not_fn(LoadingScene::Loading), 1);
    }

    Driver& game() { return *mGame; }
    GameScene& scene() { return game().Find("GameScene").Get<GameScene>(); }

    /// Rides for that long, or until the result has been up for a second, and gives each frame's milliseconds.
    /// With `BENCH_PICTURES` set to a folder, the frames at the seconds of `kPictureSeconds` are saved there as
    /// PREFIX-SECONDS.png, to compare the pictures of two builds.
    std::vector<double> Ride(double seconds, std::string_view prefix = {}) {
        const GameScene& scene = this->scene();
        game().Queue(Touch::Phase::press, {0.5f, 0.5f});
        std::vector<double> frames;
        for (double left = seconds; left > 0; left -= game().frameSeconds()) {
            for (const Ref<Motorcycle>& rider : scene.map().players()) {
                rider->HP = std::max(rider->HP, 1000);
                rider->AppendShield();
            }
            SavePicture(prefix, seconds - left);
            const double threadBefore = ThreadMilliseconds();
            frames.push_back(MillisecondsOf([&] { game().Step(); }));
            mThreadFrames.push_back(ThreadMilliseconds() - threadBefore);
            mMostTriangles = std::max(mMostTriangles, game().lastDrawn().triangles);
            if (scene.won()) left = std::min(left, kSecondsAfterTheFinish);
        }
        game().Release();
        return frames;
    }

    int mostTriangles() const { return mMostTriangles; }
    /// The main thread's own milliseconds of each frame ridden.
    const std::vector<double>& threadFrames() const { return mThreadFrames; }

private:
    static constexpr double kSecondsAfterTheFinish = 2.5;
    static constexpr std::array kPictureSeconds{3.0, 12.0, 30.0};

    void SavePicture(std::string_view prefix, double ridden) {
        const char* folder = std::getenv("BENCH_PICTURES");
        if (!folder || prefix.empty()) return;
        const double frame = game().frameSeconds();
        for (const double second : kPictureSeconds) {
            if (ridden <= second && second < ridden + frame)
                game().runtime().Capture().WritePng(FilePath(folder) / fmt::format("{}-{:02}.png", prefix, second));
        }
    }

    StagedAssets mAssets;
    std::optional<Driver> mGame;
    int mMostTriangles = 0;
    std::vector<double> mThreadFrames;
};

void Memory(benchmark::State& state) {
    constexpr int kMoreRaces = 50;
    constexpr double kSecondsBetweenPictures = 2;
    for (auto _ : state) {
        StagedRace race("city", kFullField);
        race.game().setDrawsEveryFrame(true);
        race.Ride(120);
        const double afterOne = state.counters["peak_MB"] = PeakMegabytes();
        race.game().setDrawsEveryFrame(false);
        for (int again = 0; again < kMoreRaces; ++again) {
            World::LoadScene("GameScene");
            race.game().Step();
            while (!race.scene().won()) {
                race.Ride(kSecondsBetweenPictures);
                race.game().runtime().DrawAndFinish();
            }
        }
        state.counters["growth_percent"] = (PeakMegabytes() / afterOne - 1) * 100;
    }
}

/// With `BENCH_FRAMES` set to a folder, each frame's milliseconds and the main thread's share of them go to
/// THEME.csv there, to find where the slow frames of a ride fall.
void WriteFrames(std::string_view theme, const std::vector<double>& frames, const std::vector<double>& threadFrames) {
    const char* folder = std::getenv("BENCH_FRAMES");
    if (!folder) return;
    std::ofstream file(FilePath(folder) / fmt::format("{}.csv", theme));
    file << "frame_ms,thread_ms\n";
    for (std::size_t index = 0; index < frames.size(); ++index)
        file << fmt::format("{:.3f},{:.3f}\n", frames[index], threadFrames[index]);
}

void DrawnRace(benchmark::State& state, std::string_view theme) {
    for (auto _ : state) {
        StagedRace race(theme, kFullField);
        race.game().setDrawsEveryFrame(true);
        race.game().Wait(0.5);
        const std::vector<double> frames = race.Ride(120, theme);
        state.counters["fps"] = kMillisecondsPerSecond / Mean(frames);
        const double median = state.counters["median_ms"] = Median(frames);
        const auto slowest = std::ranges::max_element(frames);
        state.counters["slowest_to_median"] = *slowest / median;
        // Where the slowest frame fell, and how much of it was the main thread's own work.
        const auto index = slowest - frames.begin();
        state.counters["slowest_at_s"] = static_cast<double>(index) * race.game().frameSeconds();
        state.counters["slowest_thread_ms"] = race.threadFrames()[index];
        // One frame over twice the median can be the machine's; many are the game's.
        state.counters["frames_over_twice_median"] =
            static_cast<double>(std::ranges::count_if(frames, [&](double frame) { return frame > 2 * median; }));
        state.counters["median_thread_ms"] = Median(race.threadFrames());
        state.counters["thread_ms"] = Mean(race.threadFrames());
        state.counters["most_triangles"] = race.mostTriangles();
        WriteFrames(theme, frames, race.threadFrames());
    }
}

/// The best of a few runs, since the others measured the machine's other work.
double UndrawnMilliseconds(int riders, int laps) {
    double best = INFINITY;
    for (int run = 0; run < 5; ++run) best = std::min(best, Mean(StagedRace("city", riders - 1, laps).Ride(25)));
    return best;
}

void UndrawnRace(benchmark::State& state) {
    for (auto _ : state) {
        const double base = UndrawnMilliseconds(8, 1);
        state.counters["times_real_time"] = kMillisecondsPerSecond / 60 / base;
        state.counters["cost_of_16_riders"] = UndrawnMilliseconds(16, 1) / base;
        state.counters["cost_of_10_laps"] = UndrawnMilliseconds(8, 10) / base;
    }
}

void Loading(benchmark::State& state) {
    const std::string playtest = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
    setenv("PLAYTEST", playtest.c_str(), 1);
    for (auto _ : state) {
        std::vector<double> launches;
        std::vector<double> reloads;
        StagedRace race("city", kFullField);
        for (int run = 0; run < 5; ++run) {
            launches.push_back(MillisecondsOf([&] {
                if (std::system(R"(printf 'draw on\nwait 0.017\n' | "$PLAYTEST" >/dev/null 2>&1)"))
                    state.SkipWithError("playtest failed");
            }));
            World::LoadScene("GameScene");
            reloads.push_back(MillisecondsOf([&] {
                race.game().Step();
                race.game().runtime().DrawAndFinish();
            }));
        }
        state.counters["launch_ms"] = Median(launches);
        state.counters["reload_ms"] = Median(reloads);
    }
}

// First, while the process's peak is still its own.
BENCHMARK(Memory)->Iterations(1);
BENCHMARK_CAPTURE(DrawnRace, coast, "coast")->Iterations(1);
BENCHMARK_CAPTURE(DrawnRace, canyon, "canyon")->Iterations(1);
BENCHMARK_CAPTURE(DrawnRace, snow, "snow")->Iterations(1);
BENCHMARK_CAPTURE(DrawnRace, city, "city")->Iterations(1);
BENCHMARK_CAPTURE(DrawnRace, challenge, "challenge")->Iterations(1);
BENCHMARK(UndrawnRace)->Iterations(1);
BENCHMARK(Loading)->Iterations(1);

}  // namespace
}  // namespace rumble

int main(int argc, char** argv) {
    rumble::Log::setPrintedLevel(rumble::Log::Level::error);
    benchmark::SetDefaultTimeUnit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
}
