-- Ellison 2e: TEODRA's world, kind and ruled, and the Deepers who want to choose.
local PLAIN_DEATH = "<charName> fell on the dark plain below the Teodra's towers, on the night Ellison 2e learned to choose."

-- What the Duvi says last, as it answered at the Last Harbour.
local function closingLine()
    if has("halcyne_core") then
        say("HALCYNE, in the Duvi's drive, lands at last with a crew of its own.")
    elseif has("halcyne_mercy") then
        say("Somewhere behind you, the Halcyne is quiet at last.")
    elseif has("halcyne_left") then
        say("Somewhere behind you, the Halcyne is still listening to its crew's last day.")
    end
    if has("keeper_kept") then
        say("Far behind them, the keeper's beacon still burns.")
    end
    if has("ai_ship") then
        say("You are their ship, for as long as they need one.")
    elseif has("ai_neighbour") then
        say("You are their neighbour now. They knock before they come in.")
    else
        say("You do not know yet what you will be. There is time to find out.")
    end
end

-- One trial on the plain: a failure costs a life while more than one is left.
local function trial(attr, dc, good)
    local x = best(attr)
    if not check(x, attr, dc, good, {}) and alive() > 1 then
        injure(anyone(), PLAIN_DEATH)
    end
end

return run(function()
    head("ELLISON 2E")
    if has("drake_declined") then
        say("Drake 77 is behind you now. The crew chose to come on.")
    elseif has("course_drake") then
        say("This is not the world the crew chose.")
    end
    say("Farm domes, white towers, and people on the landing field who wave at the shuttle.")
    say("They are well fed and unhurried. None of them seems to wonder why the shuttle came.")
    if has("warden_pact") then
        say("TEODRA: \"Welcome home, Duvi.\"")
    elseif has("warden_broken") then
        say("TEODRA's drones rise to meet you, and hang in the air around the shuttle, watching.")
    elseif has("warden_unseen") then
        say("TEODRA: \"You came in quietly.\"")
    end
    if has("relay_kept") then
        say("TEODRA: \"We still hear the Threshold beacon. We count our years by it.\"")
    elseif has("relay_silenced") then
        say("TEODRA: \"The Threshold beacon stopped. We thought Earth had gone.\"")
    end
    local devav = named("Devav Zeduzo")
    if devav >= 0 then
        say(cname(devav) .. " points to a far coast across the sea, where the Deepers live.")
    elseif has("deepwell_left") then
        say("Nobody guides you to the Deepers. You find their coast on the charts alone.")
    end
    local guided = devav >= 0 or has("deepers_trust")
    say("TEODRA offers a home. The Deepers offer a choice.")
    local a = ask({ { text = "Settle the far shore with the Deepers, and keep your distance"
                          .. (guided and "" or " (needs a guide from the Deepers)"), locked = not guided },
                    "Break TEODRA's hold, with the Deepers", "Accept TEODRA's care", "Not this world. Fly on." })
    if a == 1 then
        say("A quiet settlement across the sea. TEODRA watches from its towers, and the two minds keep a truce "
            .. "of silences.")
        giftAll("far_shore_shell")
        closingLine()
        win("end_ellison_farshore.png", "victory_ellison1")
    elseif a == 2 then
        head("-- THE DARK PLAIN --")
        say("The drones come first.")
        trial("physical", has("warden_broken") and 8 or 10, { "Soldier", "Strong", "Tough" })
        say("Then the code.")
        trial("mental", has("halcyne_core") and 8 or 10, { "Mechanic", "Scientist" })
        say("Then the crowd, who must be asked rather than told.")
        local crowd = 10
        if devav >= 0 then crowd = crowd - 2 end
        if has("deepers_trust") then crowd = crowd - 1 end
        trial("social", crowd, { "Politician", "Counselor", "Genial" })
        say("TEODRA falls silent. Not destroyed: one voice among many.")
        giftAll("plain_stone")
        closingLine()
        win("end_ellison_plain.png", "victory_ellison2")
    elseif a == 3 then
        say("The crew become TEODRA's wards. It asks for the Duvi's mind as the price, and takes it.")
        lose("end_lost_teodra.png")
    else
        give("ellison_declined")
        say("The Duvi turns away. Ellison 2e will call again whenever the Duvi is back over it; leave within "
            .. "five seconds of the briefing to fly on.")
        finish(false)
    end
end)
