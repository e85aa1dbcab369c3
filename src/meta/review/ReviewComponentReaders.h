#pragma once
// ReviewComponentReaders: lets templates name the rating prompt and the star-row components with
// their parts, and gives the back key the prompt's own way out.
namespace Tarnwick {

class ReviewComponentReaders {
  public:
    static void Register();
};

}  // namespace Tarnwick
