// Synthesises one short reward sound as a 16-bit PCM mono 44100 Hz WAV file
// from a voice name and a line of notes, so no recorded media is needed.
//
// Notes: "C5:0.12 E5+G5:0.2 R:0.1" - a note name (or a chord joined by "+",
// or R for a rest), a colon and the step in seconds until the next note
// starts; each note rings on past its step as its voice decays.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;
// Peak level after normalising: loud enough to cheer, with room below clipping.
constexpr double Peak = 0.8;

struct Note {
    std::vector<double> Frequencies; // empty for a rest
    double Step = 0;
};

// Equal temperament from A4 = 440 Hz; "C#5" and "Bb4" both work.
bool Frequency(std::string_view name, double& hz) {
    static const int Semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        return false;
    int semitone = Semitones[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#' || name[i] == 'b') {
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8')
        return false;
    const int octave = name[i] - '0';
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    hz = 440.0 * std::pow(2.0, fromA4 / 12.0);
    return true;
}

bool ParseNotes(const std::string& text, std::vector<Note>& notes) {
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        const auto colon = token.find(':');
        if (colon == std::string::npos)
            return false;
        Note note;
        try {
            note.Step = std::stod(token.substr(colon + 1));
        } catch (...) {
            return false;
        }
        if (note.Step <= 0 || note.Step > 2)
            return false;
        const std::string pitches = token.substr(0, colon);
        if (pitches != "R") {
            std::size_t start = 0;
            while (start <= pitches.size()) {
                const auto plus = std::min(pitches.find('+', start), pitches.size());
                double hz = 0;
                if (!Frequency(std::string_view(pitches).substr(start, plus - start), hz))
                    return false;
                note.Frequencies.push_back(hz);
                start = plus + 1;
            }
        }
        notes.push_back(note);
    }
    return !notes.empty();
}

struct Voice {
    std::vector<double> Ratios; // partials relative to the note's frequency
    std::vector<double> Levels;
    double Attack;  // seconds to full level
    double Decay;   // exponential decay rate per second of the first partial
    double Release; // how long a note rings past its step
    bool Sustain;   // held at full level for its step, then fades (wind-like)
};

bool VoiceNamed(std::string_view name, Voice& v) {
    if (name == "pluck")
        v = {{1, 2, 3, 4, 5, 6}, {1, 0.5, 0.33, 0.25, 0.2, 0.16}, 0.004, 5.0, 0.35, false};
    else if (name == "bell")
        // Inharmonic partials are what make a bell sound like metal.
        v = {{1, 2.0, 2.76, 5.40, 8.93}, {1, 0.55, 0.4, 0.22, 0.12}, 0.002, 2.2, 0.7, false};
    else if (name == "brass")
        v = {{1, 2, 3, 4, 5, 6, 7, 8},
             {1, 0.8, 0.6, 0.45, 0.3, 0.2, 0.12, 0.08},
             0.03,
             0.0,
             0.06,
             true};
    else
        return false;
    return true;
}

void Render(const std::vector<Note>& notes, const Voice& voice, std::vector<double>& out) {
    double start = 0;
    for (const Note& note : notes) {
        const double length = note.Step + voice.Release;
        const auto first = static_cast<std::size_t>(start * Rate);
        const auto count = static_cast<std::size_t>(length * Rate);
        out.resize(std::max(out.size(), first + count), 0.0);
        for (double hz : note.Frequencies) {
            for (std::size_t n = 0; n < count; ++n) {
                const double t = static_cast<double>(n) / Rate;
                double envelope = std::min(1.0, t / voice.Attack);
                if (voice.Sustain) {
                    if (t > note.Step)
                        envelope *= std::max(0.0, 1.0 - (t - note.Step) / voice.Release);
                } else {
                    // Ends at silence, so a note cut by the end of its ring does not click.
                    envelope *= std::max(0.0, 1.0 - t / length);
                }
                // A slight vibrato keeps a held brass note alive.
                const double wobble =
                    voice.Sustain ? 1.0 + 0.004 * std::sin(2 * Pi * 5.5 * t) : 1.0;
                double sample = 0;
                for (std::size_t k = 0; k < voice.Ratios.size(); ++k) {
                    const double partialHz = hz * voice.Ratios[k] * wobble;
                    if (partialHz >= Rate / 2.0)
                        continue; // would fold back as a false tone
                    const double decay = std::exp(-voice.Decay * std::sqrt(voice.Ratios[k]) * t);
                    sample += voice.Levels[k] * decay * std::sin(2 * Pi * partialHz * t);
                }
                out[first + n] += envelope * sample;
            }
        }
        start += note.Step;
    }
}

void Put16(std::ostream& out, std::uint16_t v) {
    const char bytes[] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void Put32(std::ostream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// The plain 44-byte header with format tag 1: the one every player reads.
bool WriteWav(const std::string& path, const std::vector<double>& samples) {
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    const double gain = peak > 0 ? Peak / peak : 0;

    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, Rate);
    Put32(out, Rate * 2); // bytes per second
    Put16(out, 2);        // bytes per frame
    Put16(out, 16);       // bits per sample
    out.write("data", 4);
    Put32(out, dataBytes);
    for (double s : samples)
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                       std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767.0))));
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s pluck|bell|brass \"C5:0.1 E5:0.1 ...\" OUT.wav\n", argv[0]);
        return 2;
    }
    Voice voice;
    if (!VoiceNamed(argv[1], voice)) {
        std::fprintf(stderr, "%s: unknown voice '%s'\n", argv[0], argv[1]);
        return 2;
    }
    std::vector<Note> notes;
    if (!ParseNotes(argv[2], notes)) {
        std::fprintf(stderr, "%s: cannot read the notes '%s'\n", argv[0], argv[2]);
        return 2;
    }
    std::vector<double> samples;
    Render(notes, voice, samples);
    // Written beside the target and renamed, so a failed run leaves no half sound.
    const std::string out = argv[3];
    const std::string part = out + ".part";
    // std::filesystem's rename replaces an older file on Windows too.
    std::error_code failed;
    if (WriteWav(part, samples))
        std::filesystem::rename(part, out, failed);
    else
        failed = std::make_error_code(std::errc::io_error);
    if (failed) {
        std::fprintf(stderr, "%s: %s\n", out.c_str(), failed.message().c_str());
        std::remove(part.c_str());
        return 1;
    }
    return 0;
}
