// Filled by the INI, cipher and picture layers.
namespace boxhall::platform {}
