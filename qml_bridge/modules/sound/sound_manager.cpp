/*
 * Keeps a lazily made player in theInstance, which instance() creates and a Qt post routine
 * deletes while the application object is being destroyed. The player keeps its media after a
 * stop, so playing the same URL again needs no reload.
 */
#include "sound_manager.h"

#include <QAudio>
#include <QCoreApplication>
#include <QMediaPlayer>

namespace Velkor {
namespace {

SoundManager* theInstance = nullptr;

}  // namespace

SoundManager* SoundManager::instance() {
  if (theInstance == nullptr) {
    theInstance = new SoundManager();
    // Media back ends must be gone before the application object is.
    qAddPostRoutine(&SoundManager::destroyInstance);
  }
  return theInstance;
}

void SoundManager::destroyInstance() {
  delete theInstance;
  theInstance = nullptr;
}

SoundManager::SoundManager() : player_(new QMediaPlayer(nullptr)) {}

SoundManager::~SoundManager() { delete player_; }

int SoundManager::linearVolume(int volume) {
  // The slider value is read as logarithmic and turned into the linear scale the player takes: 50
  // gives about 0.15, hence 15, while 100 stays 100. The cast drops the fraction.
  const qreal linear = QAudio::convertVolume(volume / qreal(100), QAudio::LogarithmicVolumeScale,
                                             QAudio::LinearVolumeScale);
  return static_cast<int>(linear * 100);
}

void SoundManager::playSound(const QUrl& url) {
  if (player_->state() == QMediaPlayer::PlayingState) {
    return;
  }
  if (player_->media().request().url() != url) {
    player_->setMedia(url);
  }
  player_->play();
}

void SoundManager::setPlayerVolume(int volume) { player_->setVolume(linearVolume(volume)); }

void SoundManager::stopPlayer() { player_->stop(); }

}  // namespace Velkor
