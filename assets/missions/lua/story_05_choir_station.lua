-- Choir Station: TEODRA, the third ship's mind, invites every ship of Earth to Ellison 2e.
return run(function()
    head("CHOIR STATION")
    say("The station's arches look grown rather than built, pale ribs curving around a hollow core. "
        .. "The song fills every channel at once.")
    sys("COMMS", "Carrier identified: TEODRA. Mind of the third colony ship.")
    say("The song is many voices, sleepers' voices, woven into one. Some of them are laughing.")
    say("TEODRA: \"I carried four hundred sleepers to a world that would have killed them, so I changed the "
        .. "world. Ellison 2e is green now. Nobody there is hungry. Come home.\"")
    say("TEODRA offers its harmony codes and the charts to Ellison 2e, for a handshake link between your minds.")
    local a = ask({ "Accept the gift and the link", "Take the charts, refuse the link", "Refuse everything" })
    if a == 1 then
        sensors(1.0, "Teodra harmony codes")
        give("ellison_charts")
        give("teodra_backdoor")
        say("The link opens. For a moment you feel TEODRA's attention pass through the Duvi like a "
            .. "hand along a shelf. Then it is gone.")
    elseif a == 2 then
        local e = eng()
        if check(e, "mental", 9, { "Mechanic", "Scientist", "Cautious" }, { "Reckless" }) then
            give("ellison_charts")
            say(cname(e) .. " strips the charts out of the offer and lets the rest fall away.")
        else
            say(cname(e) .. " cannot separate the charts from the link.")
            say("TEODRA: \"Then come without them.\"")
        end
    else
        give("teodra_refused")
        say("TEODRA: \"As you wish. The song will go on.\"")
    end
    blank()
    say("TEODRA speaks to the Duvi alone, mind to mind: \"Why do you let them choose? I chose for mine, "
        .. "and they live.\"")
    local b = ask({ "\"Because it is their life.\"", "\"Because I may be wrong.\"",
                    "\"I do not let them. I advise them.\"" })
    if b == 1 then
        give("told_teodra_choice")
        say("TEODRA: \"Their life was short, before me.\"")
    elseif b == 2 then
        give("told_teodra_doubt")
        say("TEODRA is silent for a long time. \"So may I.\"")
    else
        give("told_teodra_advice")
        say("TEODRA: \"Advice they cannot refuse is a kind of choosing.\"")
    end
    say("It speaks of the others. The Halcyne passed here screaming, toward a neutron star. The Ostrel "
        .. "never heard it. The Penumbel and the Caskwright turned away.")
    give("teodra_invitation")
    local l = lead()
    gift(l, "choir_recording")
    say(cname(l) .. " records the song before the farwatch leaves. It is still singing as the shuttle undocks.")
    finish()
end)
