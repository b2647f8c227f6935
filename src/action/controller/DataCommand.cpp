#include "action/controller/DataCommand.hpp"

#include "action/ApplicationFacade.hpp"
#include "action/events/CustomEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/model/BitmapProxy.hpp"
#include "action/model/SoundProxy.hpp"
#include "action/model/SqlProxy.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/settingsview/SettingsView.hpp"

namespace tantrum {

const std::array<const char*, 18> DataCommand::NAMES = {
    CustomEvent::RESIZE_BITMAPS, SettingsView::SET_SETTINGS, CharacterView::SET_PRISONER,
    GameView::SET_CLOTHES,       GameView::SET_HEALTH,       GameView::SET_TIME,
    SqlProxy::SAVE_ALL_DATA,     SqlProxy::LOAD_SETTINGS,    SoundEvent::PLAY_SOUND,
    SoundEvent::PLAY_SCREAM,     SoundEvent::PLAY_MUSIC,     SoundEvent::STOP_MUSIC,
    SoundEvent::STOP_SCREAM,     SoundEvent::QUIET_MUSIC,    SoundEvent::LOUD_MUSIC,
    SoundEvent::ALLOW_SOUNDS,    SoundEvent::ALLOW_SCREAMS,  SoundEvent::ALLOW_MUSIC,
};

namespace {

void toArtwork(const Notification& note, BitmapProxy& bitmaps) {
    if (note.name == CustomEvent::RESIZE_BITMAPS)
        bitmaps.resizeBitmaps();
}

void toState(const Notification& note, SqlProxy& sql) {
    const platform::Record body = platform::asRecord(note.body);
    if (note.name == SettingsView::SET_SETTINGS)
        sql.updateSettings(body);
    else if (note.name == CharacterView::SET_PRISONER)
        sql.updatePrisoner(body);
    else if (note.name == GameView::SET_CLOTHES)
        sql.updateClothes(body);
    else if (note.name == GameView::SET_HEALTH)
        sql.updateHealth(body);
    else if (note.name == GameView::SET_TIME)
        sql.updateTime(body);
    else if (note.name == SqlProxy::SAVE_ALL_DATA)
        sql.saveAllData();
    else if (note.name == SqlProxy::LOAD_SETTINGS) {
        sql.loadSettings();
        sql.loadPrisoner();
    }
}

void toSound(const Notification& note, SoundProxy& sound) {
    const std::string& n = note.name;
    if (n == SoundEvent::PLAY_SOUND)
        sound.playSound(platform::asText(note.body));
    else if (n == SoundEvent::PLAY_SCREAM)
        sound.playScream(platform::asText(note.body));
    else if (n == SoundEvent::PLAY_MUSIC)
        sound.playMusic();
    else if (n == SoundEvent::STOP_MUSIC)
        sound.stopMusic();
    else if (n == SoundEvent::STOP_SCREAM)
        sound.stopScream();
    else if (n == SoundEvent::QUIET_MUSIC)
        sound.quietMusic();
    else if (n == SoundEvent::LOUD_MUSIC)
        sound.loudMusic();
    else if (n == SoundEvent::ALLOW_SOUNDS)
        sound.allowSounds(platform::asNumber(note.body));
    else if (n == SoundEvent::ALLOW_SCREAMS)
        sound.allowScreams(platform::asNumber(note.body));
    else if (n == SoundEvent::ALLOW_MUSIC)
        sound.allowMusic(platform::asNumber(note.body));
}

}  // namespace

void DataCommand::run(const Notification& note) {
    auto& hub = ApplicationFacade::getInstance();
    if (auto* bitmaps = hub.findModel<BitmapProxy>(BitmapProxy::NAME))
        toArtwork(note, *bitmaps);
    if (auto* sql = hub.findModel<SqlProxy>(SqlProxy::NAME))
        toState(note, *sql);
    if (auto* sound = hub.findModel<SoundProxy>(SoundProxy::NAME))
        toSound(note, *sound);
}

}  // namespace tantrum
