#pragma once

#include "framework/flan/export/ClipsAhead.hpp"
#include "framework/screens/AbstractScreen.hpp"
#include "framework/texture/TextureTypes.hpp"
#include "platform/gpu/Sprite.hpp"

namespace com::pellbrook::screens {

/// A screen on the GPU layer. An override of `load` queues the textures it needs and then calls this one.
class GpuScreen : public AbstractScreen {
public:
    GpuScreen();

    [[nodiscard]] gpu::DisplayObject* tweenGraphic() const override { return graphic.get(); }
    void unload() override;
    void enterFinish(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void addToDisplay(bool addToTop = true) override;
    void removeFromDisplay() override;

    /// Holds all that the screen shows. It takes touches only while the screen is running.
    const std::shared_ptr<gpu::Sprite> graphic = std::make_shared<gpu::Sprite>();

protected:
    void addAtlasToAdd(const std::string& name, const std::string& filename, texture::Prefixes prefixes = {},
                       double scale = 1, bool destroyOnUnload = true);
    void addAtlasToLoad(const std::string& name, bool unloadOnUnload = true);
    void addSoloToAdd(const std::string& name, const std::string& filename, double scale = 1,
                      bool destroyOnUnload = true);
    void addSoloToLoad(const std::string& name, bool unloadOnUnload = true);

    // The chain of batches, in order.
    void onAssetsLoad(const assets::ImageList& loaded) override;
    virtual void onAtlasesAdded();
    virtual void onAtlasesLoaded();
    virtual void onSolosAdded();
    virtual void onSolosLoaded();

    /// For `load` to ask for the clips that the screen will read.
    flan::ClipsAhead _clipsAhead;

private:
    template <typename Request>
    struct Queues {
        std::vector<Request> toAdd;
        std::vector<std::string> toLoad;
        std::vector<std::string> toUnload;
        std::vector<std::string> toDestroy;
    };

    Queues<texture::AtlasRequest> _atlases;
    Queues<texture::SoloRequest> _solos;
};

} // namespace com::pellbrook::screens
