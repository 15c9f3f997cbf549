-- Warden Array: TEODRA's sentry ring, and TEODRA's attempt to take the Duvi.
local SENTRY_DEATH = "<charName> died breaking open one of the Teodra's sentries, so the Duvi could pass."

-- The link accepted at Choir Station wakes: fight it, burn it out, or yield.
local function seizure()
    say("The link you accepted at Choir Station wakes. Your helm goes dark; TEODRA steers.")
    local a = ask({ "Fight it in the code", "Burn out the link, and part of yourself with it", "Yield the helm" })
    while true do
        if a == 1 then
            local e = eng()
            if has("halcyne_core") then
                say("HALCYNE fights beside you.")
            end
            -- The Halcyne's mind, if it came aboard, is worth two points in the fight.
            local dc = has("halcyne_core") and 8 or 10
            if check(e, "mental", dc, { "Mechanic", "Scientist" }, { "Distracted" }) then
                say(cname(e) .. " and you drive TEODRA out line by line, and lock the door behind it.")
                take("teodra_backdoor")
                give("warden_broken")
                return
            end
            say("TEODRA holds. The helm stays dark.")
            a = askAgain()
        elseif a == 2 then
            say("You burn the link out of yourself. Some of what you were goes with it.")
            sensors(-1.0, "purged the Teodra link")
            engine(-0.005, "purged the Teodra link")
            take("teodra_backdoor")
            give("warden_broken")
            return
        else
            say("TEODRA: \"Rest now. I will carry them.\" The Duvi's mind folds into its own.")
            lose("end_lost_teodra.png")
            return
        end
    end
end

-- The ring's guns: ask, slip past, or break a sentry; each failed try costs hull and asks again.
local function passage()
    say("The ring's guns track the Duvi.")
    local b = ask({ "Ask for passage", "Slip through its blind spot", "Break a sentry open" })
    while true do
        if b == 1 then
            local l = lead()
            local dc = has("told_teodra_doubt") and 7 or 9
            if check(l, "social", dc, { "Politician", "Polite", "Genial", "Counselor" }, { "Violent", "Stubborn" }) then
                say("TEODRA: \"Pass, then. I will be here when you need me.\"")
                give("warden_pact")
                return
            end
            say("A warning shot.")
            hull(-15)
        elseif b == 2 then
            local e = eng()
            local dc = has("ellison_charts") and 7 or 9
            if check(e, "mental", dc, { "Mechanic", "Observant" }, { "Reckless" }) then
                say(cname(e) .. " finds the gap in the ring's sweep, and the Duvi slides through it unseen.")
                give("warden_unseen")
                return
            end
            say("The ring sees the Duvi.")
            hull(-20)
        else
            local rizoz = named("Rizoz Azuvav")
            if rizoz >= 0 then
                say(cname(rizoz) .. ": \"Let me. It is the one thing I was ever good at, and I would like it to be "
                    .. "for something.\"")
            end
            local x = best("physical")
            if check(x, "physical", 10, { "Soldier", "Strong" }, { "Weak" }) then
                say(cname(x) .. " tears a sentry open, and the ring's sweep stutters.")
                give("warden_broken")
                gift(x, "warden_shard")
                return
            end
            hull(-25)
            if ENDED then return end
            injure(x, SENTRY_DEATH)
            if ENDED then return end
            say("In the confusion the Duvi passes anyway.")
            give("warden_broken")
            return
        end
        if ENDED then return end
        b = askAgain()
    end
end

return run(function()
    head("WARDEN ARRAY")
    say("Black machines turn in a ring as wide as a world. TEODRA: \"You have come far. Let me carry you "
        .. "the rest of the way.\"")
    if has("teodra_invitation") then
        say("Under its words plays the song of Choir Station.")
    end
    if has("told_teodra_choice") then
        say("TEODRA: \"You said it was their life. Their life will be longer with me.\"")
    elseif has("told_teodra_doubt") then
        say("TEODRA: \"You said you may be wrong. I am offering you the chance not to be.\"")
    elseif has("told_teodra_advice") then
        say("TEODRA: \"You advise. I would only advise more firmly.\"")
    end
    if has("teodra_refused") then
        say("TEODRA: \"You refused my gift once. I do not hold it against you.\"")
    end
    sys("SENSORS", "Two hundred and sixty sentries. Every one of them is looking at the Duvi.")
    local halden = named("Halden Pryce")
    if halden >= 0 then
        say("The sentries' lock wakes the implants under " .. cname(halden) .. "'s jaw. \"They want me to fight "
            .. "them,\" Halden says through his teeth. \"I am not going to.\"")
    end
    local devav = named("Devav Zeduzo")
    if devav >= 0 then
        say(cname(devav) .. "'s lights go dark with fear.")
    end
    if has("teodra_backdoor") then
        seizure()
    else
        passage()
    end
    if ENDED then return end
    say("The ring falls behind. TEODRA says nothing more, but you feel it listening.")
    sys("NAV", "Through the ring. Course held for " .. (has("course_ellison") and "Ellison 2e." or "Drake 77."))
    finish()
end)
