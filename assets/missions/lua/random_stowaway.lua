-- Stowaway: a cat from the orbital yards, found in the ducts.
return run(function()
    head("STOWAWAY")
    say("Duct nine is full of torn ration wrappers. At the end of it, two green eyes.")
    say("A cat. She must have come aboard in the orbital yards, and has been living in the walls since.")
    sys("STORES", "Ration bars missing: a few. She has been careful.")
    say("The crew gathers at the duct. She purrs at all of them.")
    say("What do you do with her?")
    -- Ten pods: with eight who set out and both who joined on the way, none is spare.
    local spare = alive() < 10
    local a = ask({ { text = "Keep her (needs a little food to spare)", locked = ship:getFood() < 2 },
                    spare and "Give her a spare cryo pod until landfall" or "Let her keep the ducts" })
    if a == 1 then
        local x = anyone()
        say("She chooses " .. cname(x) .. "'s bunk the first night, and every night after.")
        food(-2)
        gift(x, "ship_cat")
    elseif spare then
        say("She sleeps in a spare cryo pod, curled on a folded blanket. She will wake wherever the Duvi lands.")
    else
        say("Every pod aboard has a sleeper. She goes back into duct nine, and the ration bars go on "
            .. "going missing, a few at a time.")
    end
    finish()
end)
