#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/render/sprite.h"

/// One button of a dialog: its title and what a press runs.
struct EventButtonDetails {
    std::string buttonTitle;
    std::function<void()> action;

    EventButtonDetails(std::string buttonTitle, std::function<void()> action) : buttonTitle(std::move(buttonTitle)), action(std::move(action)) {}
};

/// One question for the dialog: the text, an optional picture and one or two buttons.
struct ModalPanelDetails {
    std::string question;
    platform::SpriteRef iconImage;
    EventButtonDetails button1Details;
    std::optional<EventButtonDetails> button2Details;

    ModalPanelDetails(std::string question, platform::SpriteRef iconImage, EventButtonDetails button1Details,
                      std::optional<EventButtonDetails> button2Details = std::nullopt)
        : question(std::move(question)), iconImage(std::move(iconImage)), button1Details(std::move(button1Details)),
          button2Details(std::move(button2Details)) {}
};
