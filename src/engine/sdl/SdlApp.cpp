// Placeholder until the desktop front end lands.
namespace engine::sdl {}
