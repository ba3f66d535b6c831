// Synthesised sounds: effects by recipe and music loops by track, as mono samples.
#pragma once

#include <vector>

#include "tools/assetgen/catalogue.h"

namespace assetpack {

constexpr int kSampleRate = 44100;

std::vector<float> SynthEffect(int recipe);
// A loop whose last sample runs seamlessly into its first.
std::vector<float> SynthMusic(int track);

// Encodes as Ogg Vorbis with a fixed stream serial; empty on failure.
std::vector<unsigned char> EncodeOgg(const std::vector<float>& samples, int serial, float quality);

}  // namespace assetpack
