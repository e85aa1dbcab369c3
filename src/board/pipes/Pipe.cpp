#include "board/pipes/Pipe.h"

#include "engine/template/Template.h"
#include "engine/ui/Material.h"

namespace Tarnwick::GamePlay {

Pipe::Pipe(const Pipe& other) : Component(other) {}
Pipe::~Pipe() = default;
int Pipe::Switch() { return 0; }
int Pipe::Speed() { return 0; }
int Pipe::GetTotalCount() const { return 0; }
glm::vec3 Pipe::PourPos() const { return {}; }
glm::vec3 Pipe::WatersBottomPos() const { return {}; }
int Pipe::IncomingCount() const { return 0; }
int Pipe::IncomingType() const { return 0; }
void Pipe::Init(int, glm::vec3, const PipeData*) {}
Water* Pipe::AddWaterToBottom(int, int) { return nullptr; }
Water* Pipe::AddWaterToTop(int, int) { return nullptr; }
void Pipe::RemoveWater(Water*) {}
void Pipe::OnPointerDown(Engine::PointerEventData&) {}
void Pipe::OnPointerDown() {}
void Pipe::PipeSelected() {}
void Pipe::PipeCanceled(bool) {}
void Pipe::PrepareToPour(int, bool) {}
void Pipe::StopPouringPipes() {}
void Pipe::SetTap(bool) {}
void Pipe::ShowCheck() {}
void Pipe::ShowCross() {}
void Pipe::HideCrossAndCheck() {}
void Pipe::ShowCap() {}
void Pipe::RevealWaters(bool) {}
void Pipe::UpdateMarks() {}
void Pipe::HideMarks() {}
void Pipe::SetPipeImage(const std::shared_ptr<Engine::Sprite>&, const std::shared_ptr<Engine::Sprite>&,
                        const std::shared_ptr<Engine::Sprite>&) {}
void Pipe::UpdateWater() {}
void Pipe::UpdateWaters() {}
void Pipe::UpdateSurfaces() {}
float Pipe::GetAngle(float, float, float, float, float) const { return 0.0f; }
void Pipe::RemapReferences(const Engine::CloneMap&) {}
void Pipe::Awake() {}
void Pipe::Update() {}
void Pipe::OnDestroy() {}

}  // namespace Tarnwick::GamePlay
