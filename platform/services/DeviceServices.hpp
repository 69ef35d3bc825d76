#pragma once

/// What a phone offers besides its games service and adverts.

#include "platform/core/Bitmap.hpp"
#include "platform/core/Signal.hpp"

#include <array>
#include <map>
#include <string>

namespace platform::services {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    [[nodiscard]] virtual bool isReady() const = 0;
    virtual void share(const std::string& subject, const std::string& message, const Bitmap& picture) = 0;
};

class CameraRoll {
public:
    virtual ~CameraRoll() = default;

    virtual void add(const Bitmap& picture) = 0;
};

class RatePrompt {
public:
    struct Texts {
        std::string title;
        std::string message;
        /// Yes, not now, never.
        std::array<std::string, 3> buttons;
    };

    virtual ~RatePrompt() = default;

    virtual void create(const std::string& storeId, const Texts& texts) = 0;
    [[nodiscard]] virtual bool isCreated() const = 0;
    [[nodiscard]] virtual bool hasRatedThisVersion() const = 0;
    virtual void show(const Texts& texts) = 0;
};

class PushService {
public:
    /// A notification's own members, numbers written as text.
    using Payload = std::map<std::string, std::string>;

    /// A notification to one device.
    struct Message {
        std::string recipient;
        std::string title;
        std::string text;
        std::string sendAfter;
        std::map<std::string, int> data;

        /// As the service takes it.
        [[nodiscard]] std::string toJson() const;
    };

    virtual ~PushService() = default;

    [[nodiscard]] virtual bool areNotificationsAvailable() const = 0;
    virtual void init(const std::string& applicationId, const std::string& senderNumber) = 0;
    virtual void post(const std::string& json) = 0;

    /// This device's token.
    Signal<const std::string&> onTokenRegistered;
    Signal<> onTokenRegistrationFailed;
    Signal<const Payload&> onForegroundNotification;
    Signal<const Payload&> onResumedFromNotification;
    Signal<> onPostSucceeded;
    Signal<> onPostFailed;
};

/// A desktop's camera roll: the Pictures folder.
class PicturesFolder : public CameraRoll {
public:
    void add(const Bitmap& picture) override;
};

} // namespace platform::services
