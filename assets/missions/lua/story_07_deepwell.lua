-- Deepwell: Devav Zeduzo, whom the farwatch first calls an alien, and the truth about Ellison 2e.
return run(function()
    head("DEEPWELL")
    say("The drill bites through the ice shell to an old buoy riding the black water beneath.")
    sys("SENSORS", "Taps on the buoy's hull: 2, 3, 5, 7, 11.")
    local m = med()
    say(cname(m) .. " dives. In the lamp's light hangs a being of eight arms, pale blue, lights moving "
        .. "under its skin. Its clicks sound like old ship talk.")
    say("On the open channel somebody says it first: \"Alien.\"")
    local x = withTrait("Xenophobic")
    if x >= 0 then
        say(cname(x) .. " wants to leave, now.")
    end
    local d = named("Direriv Ideza")
    if d >= 0 then
        say(cname(d) .. " goes grey with fear, then curious. \"Xe is one of us. Or was.\"")
    else
        -- Whoever is in the water sees first that this is a person, not a thing.
        say("The being reaches out and turns " .. cname(m) .. "'s lamp, gently, until the light is on its own face. "
            .. cname(m) .. " on the channel: \"Not it. Xe.\"")
    end
    say("Xe hangs in the water, watching.")
    local kesh = named("Kesh Lumari")
    if kesh >= 0 then
        say(cname(kesh) .. " hums a work song in the register only cephalopods hear. Below, the lights under the "
            .. "stranger's skin answer it.")
    end
    local ceph = withTrait("Cephalopod")
    local a = ask({ "Answer in primes and wait",
                    { text = "Send the farwatch's cephalopod to meet xem (needs a Cephalopod in the farwatch)",
                      locked = ceph < 0 },
                    "Take a water sample and leave" })
    local l = lead()
    if a == 1 then
        say(cname(l) .. " taps 13 on the buoy, and waits.")
        if not check(l, "social", 7, { "Empathic", "Counselor", "Polite" }, { "Xenophobic", "Violent" }) then
            say("Xe flees into the dark. The farwatch waits on the ice from one meal to the next, eating into the stores.")
            food(-M())
            say("At last xe comes back. Curiosity wins.")
        end
    elseif a == 2 then
        say(cname(ceph) .. " slips into the water, and the two of them speak in colour before a word is said.")
    else
        give("deepwell_left")
        say("The farwatch seals a sample of the water and climbs back up the shaft. The tapping follows "
            .. "them to the surface, and stops.")
        finish()
        return
    end
    head("-- CONTACT --")
    say("\"Devav Zeduzo. Of the Teodra's sea.\"")
    say("Xe tells of Ellison 2e: nobody hungry, nobody choosing. Of the Deepers, who want to choose. Of a "
        .. "stolen survey tender, dead in orbit above. Of the others who came with xem and died. Of two "
        .. "years alone under the ice.")
    say("There is a spare cryo pod aboard.")
    local b = ask({ "Invite xem aboard",
                    { text = "Give xem food and leave xem free (needs a meal's worth of food)",
                      locked = ship:getFood() < M() },
                    "Leave xem" })
    if b == 1 then
        if not has("devav_joined") then
            charMgr:newCrew("Devav Zeduzo")
            give("devav_joined")
            once("add_alien")
        end
        give("deepers_trust")
        say("Devav rises into the shuttle's airlock in a bubble of sea water, and does not look back.")
        say("Before the pod closes, xe presses a shell into " .. cname(l) .. "'s hand. Held to the ear, it hums.")
        gift(l, "deepwell_shell")
    elseif b == 2 then
        food(-M())
        give("deepers_trust")
        say("Xe takes the food and promises to send word to the Deepers.")
        say("Xe scratches 2, 3, 5, 7, 11 into a plate of the buoy's hull, works it loose, and pushes it up to "
            .. cname(l) .. ".")
        gift(l, "prime_tally")
    else
        say("The farwatch leaves Devav under the ice. The tapping stops before the shuttle is clear.")
    end
    finish()
end)
