/*
 * Forwards static time calls to the current scene's FrameClock, looked up again on each call so
 * that a change of scene takes effect at once.
 */
#include "engine/core/Time.h"

#include "engine/core/Scene.h"

namespace Engine {

float Time::DeltaTime() {
    return Scene::Current() ? Scene::Current()->Clock().DeltaTime() : 0.0f;
}
float Time::UnscaledDeltaTime() {
    return Scene::Current() ? Scene::Current()->Clock().UnscaledDeltaTime() : 0.0f;
}
double Time::TimeSinceStart() {
    return Scene::Current() ? Scene::Current()->Clock().Time() : 0.0;
}
double Time::RealtimeSinceStartup() {
    return Scene::Current() ? Scene::Current()->Clock().UnscaledTime() : 0.0;
}
std::uint64_t Time::FrameCount() {
    return Scene::Current() ? Scene::Current()->Clock().FrameCount() : 0;
}
// Without a scene the scale reads 1, normal speed, rather than 0.
float Time::TimeScale() {
    return Scene::Current() ? Scene::Current()->Clock().TimeScale() : 1.0f;
}
// With no current scene the value is dropped, not stored for a later one.
void Time::SetTimeScale(float scale) {
    if (Scene::Current()) Scene::Current()->Clock().SetTimeScale(scale);
}
int Time::TargetFrameRate() {
    return Scene::Current() ? Scene::Current()->Clock().TargetFrameRate() : 60;
}
void Time::SetTargetFrameRate(int fps) {
    if (Scene::Current()) Scene::Current()->Clock().SetTargetFrameRate(fps);
}

}  // namespace Engine
