#include "platform/audio/mixer_audio_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/sdl/sdl_libraries.h"

namespace platform {

namespace {

constexpr int firstChannelCount = 32;
constexpr int mostChannels = 256;
/// Voice ids carry their channel in the low bits and a serial number above.
constexpr int channelBits = 16;

// Maps 0..1 to the mixer's whole-number scale, where the maximum is 128: 0.5 becomes 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

} // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (!OpenSdlLibrary(SdlLibrary::Mixer, error)) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->m_channelVoices.assign(Mix_AllocateChannels(firstChannelCount), 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channel -1 means all of them. They are halted first because a playing channel reads from its
    // chunk's memory, which is freed next.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : m_chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Clips with the same path share one chunk. The map keeps ownership until the destructor, so
// callers must not free the result.
Mix_Chunk* MixerAudioBackend::Chunk(const AudioClip& clip) {
    const std::string path = clip.path().string();
    if (const auto known = m_chunks.find(path); known != m_chunks.end()) return known->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) Log::Error("Sound: the clip \"" + clip.name() + "\" (" + path + ") cannot be decoded: " + Mix_GetError());
    m_chunks.emplace(path, chunk);
    return chunk;
}

bool MixerAudioBackend::Prepare(const AudioClip& clip) { return Chunk(clip) != nullptr; }

int MixerAudioBackend::FreeChannel() {
    const int count = static_cast<int>(m_channelVoices.size());
    for (int channel = 0; channel < count; ++channel)
        if (!Mix_Playing(channel)) return channel;
    if (count >= mostChannels) return -1;
    // The count doubles from 32 through 64 and 128 to 256. The new channels follow the old ones,
    // so the old count is the index of the first new, idle channel; if the mixer grants no more,
    // the result is -1.
    m_channelVoices.resize(Mix_AllocateChannels(std::min(count * 2, mostChannels)), 0);
    return static_cast<int>(m_channelVoices.size()) > count ? count : -1;
}

VoiceId MixerAudioBackend::Play(const VoiceRequest& request) {
    Mix_Chunk* chunk = Chunk(request.clip);
    if (!chunk) return 0;
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("Sound: " + std::to_string(mostChannels) + " sounds play at once; \"" + request.clip.name() + "\" is left out");
        return 0;
    }
    // The volume is set first, so that no sample of the new sound plays at the channel's old volume.
    Mix_Volume(channel, mixerVolume(request.volume));
    // The mixer takes a number of repeats: -1 loops without end, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0) < 0) {
        Log::Error("Sound: \"" + request.clip.name() + "\" cannot be played: " + Mix_GetError());
        return 0;
    }
    // Serial 3 on channel 5 gives 3 * 65536 + 5 = 196613. Serials start at 1, so a voice on
    // channel 0 is still distinct from 0, the id for no voice.
    const VoiceId voice = (m_nextSerial++ << channelBits) | static_cast<VoiceId>(channel);
    m_channelVoices[channel] = voice;
    return voice;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    const auto channel = static_cast<size_t>(voice & ((VoiceId(1) << channelBits) - 1));
    // The whole id is compared, not just the channel bits, so an id from an earlier sound on a
    // reused channel fails here.
    return voice != 0 && channel < m_channelVoices.size() && m_channelVoices[channel] == voice ? static_cast<int>(channel) : -1;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        m_channelVoices[channel] = 0;
    }
}

void MixerAudioBackend::Pause(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::Resume(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

bool MixerAudioBackend::IsAlive(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // A clip that ran out leaves its id in the channel's slot, so the mixer must be asked too. It
    // counts a paused channel as playing, so paused voices stay alive.
    return channel >= 0 && Mix_Playing(channel);
}

} // namespace platform
