#pragma once
#include "core/common/IKdTree.h"
#include "core/common/IKdTreePopulable.h"

namespace Quenvar::Sdk {

/// An index over scene objects that answers from their positions as of the
/// end of the last frame.
template <class T>
class IKdTreeAutoSync : public IKdTree<T>, public IKdTreePopulable<T> {};

}  // namespace Quenvar::Sdk
