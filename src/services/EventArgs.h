#pragma once
// EventArgs: the arguments of an advert event that carries no data.
namespace Nimbrel {

struct EventArgs {};

}  // namespace Nimbrel
