/*
 * Holds the scene names as compile-time string views, so that code loading a scene refers to a
 * constant and a misspelt name fails to compile. List() gives the same names as one vector for
 * code that has to walk them.
 */
#pragma once

#include <string_view>
#include <vector>

namespace Games {

// Scene names. Besides the splash and the game scene, each is "Menu_" and the class name of
// the screen the scene holds.
struct Scenes {
    static constexpr std::string_view Menu_SplashScreen = "Menu_SplashScreen";
    // The previews load this scene and put their menu or customer in it. Within this struct the
    // plain name Game means this view, not the class Games::Game.
    static constexpr std::string_view Game = "Game";
    static constexpr std::string_view Menu_Progress = "Menu_Progress";
    static constexpr std::string_view Menu_Vip = "Menu_Vip";
    static constexpr std::string_view Menu_Home = "Menu_Home";
    static constexpr std::string_view Menu_Tuto = "Menu_Tuto";
    static constexpr std::string_view Menu_Fail = "Menu_Fail";
    static constexpr std::string_view Menu_Shop = "Menu_Shop";
    static constexpr std::string_view Menu_Wallet = "Menu_Wallet";
    static constexpr std::string_view Menu_Continue = "Menu_Continue";
    static constexpr std::string_view Menu_RateApp = "Menu_RateApp";
    static constexpr std::string_view Menu_Perfect = "Menu_Perfect";
    static constexpr std::string_view Menu_OpenThePig = "Menu_OpenThePig";
    static constexpr std::string_view Menu_SpeakingBubble = "Menu_SpeakingBubble";
    static constexpr std::string_view Menu_Vignette = "Menu_Vignette";
    static constexpr std::string_view Menu_Ads = "Menu_Ads";
    static constexpr std::string_view Menu_Picture = "Menu_Picture";
    static constexpr std::string_view Menu_FreeTool = "Menu_FreeTool";
    static constexpr std::string_view Menu_MagicMenu = "Menu_MagicMenu";

    // The list is written out by hand in names.cpp: a constant added above is missing from it
    // until it is added there too.
    static const std::vector<std::string_view>& List();
};

}  // namespace Games
