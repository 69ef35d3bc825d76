// Turns the live states into quads.

#include "framework/flan/player/FlAnPlayer.hpp"

#include <cmath>

namespace com::pellbrook::flan {
namespace {

// Replaces only the translation; scale and rotation stay as placed.
void pin(Matrix& matrix, const FlAnPlayerAbstractState& state) {
    if (state.overridePosition) {
        matrix.tx = state.overridePosition->x;
        matrix.ty = state.overridePosition->y;
    }
}

// 0 and NaN stand for no stretch, so the quad keeps its size instead of collapsing.
double stretchOf(double quadScale) {
    return quadScale == 0 || std::isnan(quadScale) ? 1 : quadScale;
}

void addModifiedQuad(gpu::QuadBatch& batch, const gpu::Image& image, Matrix matrix, const FlAnPlayerImageState& state) {
    gpu::QuadStyle style{image.colour(), 1, image.texCoords()};
    for (std::size_t corner = 0; corner < style.texCoords.size(); ++corner) {
        // A corner without a value of its own keeps the image's texture coordinate.
        style.texCoords[corner] = state.quadCorners[corner].value_or(style.texCoords[corner]);
    }
    // a and c both feed the batch's x, and b and d its y, so the stretch runs along the batch's
    // axes. The translation is left alone, so the quad grows from its origin corner, not from its
    // pivot.
    matrix.a *= stretchOf(state.quadScaleX);
    matrix.c *= stretchOf(state.quadScaleX);
    matrix.b *= stretchOf(state.quadScaleY);
    matrix.d *= stretchOf(state.quadScaleY);
    batch.addQuad(image.texture(), matrix, style);
}

} // namespace

/// One walk through the clip in drawing order. It holds what it reads, since an interrupt may destroy the player.
class FlAnPlayer::Painter {
public:
    explicit Painter(FlAnPlayer& player) : _player(player), _clip(player._clip), _images(player._images) {}

    void drawTimeline(const FlAnLayer& layer, Matrix matrix) {
        FlAnPlayerTimelineState* const state = _player._instances.timeline(layer.pathID, layer.referencable);
        if (!state) {
            return;
        }
        // Stored ahead of the visibility test, so a hidden timeline has a current placement too.
        state->matrix = matrix;
        if (!state->visible) {
            return;
        }
        pin(matrix, *state);
        // A damaged clip may use one id for two timelines; following the other one could lead round in a circle.
        const bool isOwnState = state->libraryID == layer.libraryID;
        if (const FlAnFrame* const frame = isOwnState ? _player._instances.currentFrame(*state) : nullptr) {
            // The transform comes before the placement: under a placement that doubles, a shift of
            // 10 moves the children by 20. For an image the order is reversed, and the shift stays
            // 10.
            drawChildren(*frame, state->transform ? state->transform->then(matrix) : matrix);
        }
        interruptAfter(layer);
    }

private:
    void drawChildren(const FlAnFrame& frame, const Matrix& space) {
        for (const FlAnLayer& child : frame.layers) {
            // Checked before each child, because the states are gone once an interrupt has
            // destroyed the player.
            if (_isAbandoned) {
                return;
            }
            if (child.type == FlAnLayer::TIMELINE) {
                drawTimeline(child, child.matrix.then(space));
            } else {
                drawImage(child, child.matrix.then(space));
                interruptAfter(child);
            }
        }
    }

    void drawImage(const FlAnLayer& layer, Matrix matrix) {
        FlAnPlayerImageState* const state = layer.referencable ? _player._instances.image(layer.pathID) : nullptr;
        if (state) {
            state->matrix = matrix;
            if (!state->visible) {
                return;
            }
            if (state->transform) {
                matrix = matrix.then(*state->transform);
            }
            pin(matrix, *state);
        }
        // The cast makes a negative id fail here as well; an id without an image draws nothing.
        if (static_cast<std::size_t>(layer.libraryID) >= _images->size()) {
            return;
        }
        const gpu::Image& image = *(*_images)[layer.libraryID];
        // Shifts the quad so that its pivot lands on the placed or pinned point. At scale 2 with
        // pivotX 10, a tx of 100 becomes 80, and the pivot is drawn at 80 + 2 * 10 = 100.
        matrix.tx -= matrix.a * layer.pivotX + matrix.c * layer.pivotY;
        matrix.ty -= matrix.b * layer.pivotX + matrix.d * layer.pivotY;
        if (state && state->quadMod) {
            addModifiedQuad(*_player.graphic, image, matrix, *state);
        } else {
            _player.graphic->addImage(image, matrix);
        }
    }

    void interruptAfter(const FlAnLayer& layer) {
        // The abandoned flag must be tested before the player is touched, as the player may be
        // deleted by then.
        if (!layer.referencable || _isAbandoned || _player._drawInterrupts.empty()) {
            return;
        }
        // This copy keeps the callback alive while it runs, even if it replaces itself or destroys
        // the player.
        if (const auto interrupt = _player._drawInterrupts[layer.pathID]) {
            const auto alive = _player.token();
            (*interrupt)();
            _isAbandoned = alive.expired();
        }
    }

    FlAnPlayer& _player;
    std::shared_ptr<const FlAnClip> _clip;
    std::shared_ptr<const texture::ImageList> _images;
    bool _isAbandoned = false;
};

void FlAnPlayer::render(const Matrix& transform) {
    if (!_images || (onlyRenderWhenDirty && !_isDisplayListDirty)) {
        return;
    }
    // Cleared before drawing, so a change made by an interrupt sets it again and shows at the next
    // render.
    _isDisplayListDirty = false;
    graphic->reset();
    // Nothing of the player may be used after this call, since an interrupt may have deleted it.
    Painter(*this).drawTimeline(_clip->root, transform);
}

} // namespace com::pellbrook::flan
