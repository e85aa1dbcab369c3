#pragma once
// Vibrator: the phone's vibration on a desktop: each call is logged, and when a game controller is
// connected it rumbles for the same time.
namespace Platform {

class Vibrator {
  public:
    static void Vibrate(long milliseconds);
    static long LastMilliseconds();
    static int Count();
};

}  // namespace Platform
