-- Halcyne Lifeboat: empty, tumbling, still stocked.
return run(function()
    head("HALCYNE LIFEBOAT")
    sys("SCAN", "Lifeboat, Halcyne markings. No life signs. Stores and tanks intact.")
    say("Whoever launched it never came back to it. Its hatch is open.")
    say("There is time for one thing before it tumbles out of reach.")
    say("What do you take?")
    local a = ask({ "Board it", "Siphon its tanks" })
    if a == 1 then
        say("The farwatch carries out sealed ration packs, thirty years old and still good.")
        food(3 * M())
    else
        say("The farwatch drains the lifeboat's tanks into the Duvi's.")
        fuel(12)
    end
    say("The lifeboat tumbles away, lighter.")
    finish()
end)
