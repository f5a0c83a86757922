#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The project settings from assets/project.json: the build's scene list,
/// the layer names, the 2D collision matrix and the tags.
struct Project {
  std::vector<std::string> scenes;        ///< by build index, paths under assets/
  std::array<std::string, 32> layers{};   ///< "" for an unused layer
  std::array<std::uint32_t, 32> collisionMask{};  ///< bit j of row i: layers i and j collide
  std::vector<std::string> tags;

  /// The layer's number, or -1 when no layer has that name.
  int NameToLayer(const std::string& name) const;
  /// Mask of the named layers; throws ArgumentException for an unknown name.
  std::uint32_t GetMask(const std::vector<std::string>& names) const;

  /// Reads the file; throws AssetLoadException naming the file, the JSON
  /// pointer and the reason.
  static Project Load(const std::string& file);
  /// The settings of a project without a file: layer 0 "Default", all collide.
  static Project Default();
};

}  // namespace engine
