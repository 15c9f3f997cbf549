-- Stowaway: a cat from the orbital yards, found in the ducts.
return run(function()
    head("STOWAWAY")
    say("Duct nine is full of torn ration wrappers. At the end of it, two green eyes.")
    say("A cat. She must have come aboard in the orbital yards, and has been living in the walls since.")
    sys("STORES", "Ration bars missing: a few. She has been careful.")
    say("The crew gathers at the duct. She purrs at all of them.")
    say("What do you do with her?")
    local a = ask({ "Keep her", "Put her to sleep in a spare pod" })
    if a == 1 then
        local x = anyone()
        say("She chooses " .. cname(x) .. "'s bunk the first night, and every night after.")
        food(-2)
        gift(x, "ship_cat")
    else
        say("She sleeps in a spare cryo pod, curled on a folded blanket. She will wake wherever the Duvi lands.")
    end
    finish()
end)
